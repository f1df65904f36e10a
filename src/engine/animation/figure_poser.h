#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"

namespace engine {

class GameObject;
class Sprite;
struct Clip;

/// Writes a clip's poses into a figure, easing in from wherever the figure was when the clip began. The poses are
/// worked out only when the figure is drawn or looked at, from the clip's time at the last call.
class FigurePoser final : public LatePoser {
public:
    FigurePoser() = default;
    FigurePoser(const FigurePoser&) = delete;
    FigurePoser& operator=(const FigurePoser&) = delete;
    ~FigurePoser();

    /// The figure is the first on or below `object`.
    void Begin(const Clip& newClip, GameObject& object, bool easeIn);
    /// `seconds` have passed since the last call, and the clip stands at `time`.
    void Pose(float time, float seconds);
    bool IsEasingIn() const { return !startPoses.empty(); }

    void ApplyPose() override;

private:
    void Bind();

    // What each update touches comes first.
    const Clip* clip = nullptr;
    float sinceBegin = 0;
    float posedTime = 0;
    std::vector<PartPose> startPoses;
    Ref<Sprite> figure;
    Picture boundPicture;
    /// For each of the clip's channels, the part that it moves.
    std::vector<std::optional<int>> parts;
};

}  // namespace engine
