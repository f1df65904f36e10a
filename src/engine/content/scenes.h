#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/system.h"

namespace engine {

/// A load or an unload that is under way. A blank one counts as done.
class SceneOperation {
public:
    /// Rises to 0.9 while the scene is prepared, and is 1 once it runs.
    float Progress() const { return progress ? *progress : 1; }
    bool IsDone() const { return Progress() >= 1; }

private:
    friend class Scenes;

    std::shared_ptr<float> progress;
};

/// Loads and unloads scenes. Requests are served in turn, at the start of later frames.
class Scenes : public System {
public:
    enum class Mode {
        Replace,   ///< Every open scene is unloaded first.
        Additive,  ///< It opens beside the others, and owns whatever is created from then on.
    };

    static SceneOperation Load(std::string_view name, Mode mode = Mode::Replace);
    static SceneOperation Load(int buildIndex, Mode mode = Mode::Replace);
    static SceneOperation Unload(std::string_view name);

    /// The scene that opened last; "" and -1 before the first.
    static std::string CurrentName();
    static int CurrentIndex();
    static bool IsOpen(std::string_view name);
    static bool IsBusy();
    static std::optional<int> IndexOf(std::string_view name);
    /// Warms a tree and what it can create, for a scene that is already open: it is ready by the next frame.
    static void Warm(GameObject& tree);

    void BeginFrame() override;

private:
    struct OpenScene {
        SceneId id;
        std::string name;
    };

    struct Request {
        enum class Kind { Replace, Add, Unload };

        Kind kind;
        std::string name;
        std::shared_ptr<float> progress = std::make_shared<float>(0);
        Ref<GameObject> holder;
        /// The components whose assets are got ready, a share of them each frame.
        std::vector<Ref<Component>> toWarm;
        int warmFramesDone = 0;
    };

    SceneOperation Enqueue(Request::Kind kind, std::string_view name);
    /// False while the request needs further frames.
    bool Serve(Request& request);
    void Build(Request& request);
    void WarmShare(Request& request);
    void Open(Request& request);
    void Close(std::string_view name);

    std::deque<Request> requests;
    std::vector<OpenScene> open;
    int scenesOpened = 0;
};

}  // namespace engine
