#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"

namespace engine {

class GameObject;
class Sprite;
struct Clip;

/// What an animator keeps for its poser, beside its own state: an update of a figure that nobody draws then reads
/// nothing of the poser.
struct PoseClock {
    float time = 0;        ///< The clip's, at the last update.
    float sinceBegin = 0;  ///< For easing in.
    bool isDue = false;    ///< The figure will ask for its pose when it next needs it.
    bool isEasingIn = false;

    /// Whether the poser has nothing to do at an update.
    bool IsIdle() const { return isDue && !isEasingIn; }
};

/// Writes a clip's poses into a figure, easing in from wherever the figure was when the clip began. The poses are
/// worked out only when the figure is drawn or looked at, from the clip's time at the last update.
class FigurePoser final : public LatePoser {
public:
    explicit FigurePoser(PoseClock& clock) : clock(clock) {}
    FigurePoser(const FigurePoser&) = delete;
    FigurePoser& operator=(const FigurePoser&) = delete;
    ~FigurePoser();

    /// The figure is the first on or below `object`.
    void Begin(const Clip& newClip, GameObject& object, bool easeIn);
    /// The clock has moved on: ends the easing in when it is over, and has the figure ask for its pose. Needless while
    /// the clock is idle.
    void Pose();
    void ApplyPose() override;

private:
    void OnReleased() override { clock.isDue = false; }
    void Bind();
    void SetStartPoses(std::span<const PartPose> poses);

    PoseClock& clock;
    const Clip* clip = nullptr;
    std::vector<PartPose> startPoses;
    Ref<Sprite> figure;
    Picture boundPicture;
    /// For each of the clip's channels, the part that it moves.
    std::vector<std::optional<int>> parts;
};

}  // namespace engine
