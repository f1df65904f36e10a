/*
 * Serves scene requests from a queue, at most one finished per frame. Load and Unload only append
 * to it, and BeginFrame does the work on the front request. A load builds a dormant tree, lists
 * the components that it can reach, warms their assets in shares and then wakes the tree as a
 * scene with an id of its own. The list of open scenes is kept in opening order, and its last
 * entry is the current one. Progress is shared with the caller's operation, so it can still be
 * read after the request is gone.
 */
#include "engine/content/scenes.h"

#include <algorithm>
#include <unordered_set>

#include "engine/content/builder.h"
#include "engine/content/library.h"
#include "engine/core/log.h"
#include "engine/core/values.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// A count of frames and not a budget of time, so that a load takes the same game time on every machine.
constexpr int kWarmFrames = 9;
constexpr float kPreparedProgress = 0.9f;

/// Lists the components of a tree and of every template that it can create from.
class ReachableComponents : public ValueVisitor {
public:
    std::vector<Ref<Component>> From(GameObject& tree) {
        Add(tree);
        // The list grows while it is walked, because a visit may add the components of further
        // trees. An index survives that growth where an iterator would not.
        for (std::size_t i = 0; i < found.size(); ++i) found[i]->VisitCreatable(*this);
        return found;
    }

private:
    void Add(GameObject& tree) {
        // Ends the search when templates refer to each other or to themselves.
        if (seen.contains(&tree)) return;
        tree.ForEachInTree([this](GameObject& object) {
            if (seen.insert(&object).second)
                found.insert(found.end(), object.Components().begin(), object.Components().end());
        });
    }

    void OnReference(Handle& reference) override {
        if (auto* object = dynamic_cast<GameObject*>(reference.Target())) Add(*object);
        // A reference to a component stands for its owner's tree, since creating from it copies
        // the whole owner.
        if (auto* component = dynamic_cast<Component*>(reference.Target())) Add(component->Owner());
    }

    std::unordered_set<const GameObject*> seen;
    std::vector<Ref<Component>> found;
};

struct AssetWarmer : ValueVisitor {
    void OnAsset(FunctionRef<void()> warm) override { warm(); }
};

void WarmAssetsOf(Component& component) {
    AssetWarmer warmer;
    component.Guarded([&] { component.VisitCreatable(warmer); });
}

}  // namespace

SceneOperation Scenes::Load(std::string_view name, Mode mode) {
    // Checked at once, while Unload leaves its check to Close: the scene may only be opened by a
    // request that is still waiting.
    if (!Library::Current().Has("scenes", name)) {
        Log::Error("There is no scene '{}'", name);
        return {};
    }
    return SystemOf<Scenes>().Enqueue(mode == Mode::Replace ? Request::Kind::Replace : Request::Kind::Add, name);
}

SceneOperation Scenes::Load(int buildIndex, Mode mode) {
    for (const std::string& name : Library::Current().Names("scenes")) {
        if (IndexOf(name) == buildIndex) return Load(name, mode);
    }
    Log::Error("There is no scene with the build index {}", buildIndex);
    return {};
}

SceneOperation Scenes::Unload(std::string_view name) {
    return SystemOf<Scenes>().Enqueue(Request::Kind::Unload, name);
}

std::string Scenes::CurrentName() {
    const std::vector<OpenScene>& open = SystemOf<Scenes>().open;
    return open.empty() ? "" : open.back().name;
}

int Scenes::CurrentIndex() {
    return IndexOf(CurrentName()).value_or(-1);
}

bool Scenes::IsOpen(std::string_view name) {
    return std::ranges::count(SystemOf<Scenes>().open, name, &OpenScene::name) > 0;
}

bool Scenes::IsBusy() {
    return !SystemOf<Scenes>().requests.empty();
}

std::optional<int> Scenes::IndexOf(std::string_view name) {
    Library& library = Library::Current();
    std::optional<int> index;
    if (!library.Has("scenes", name)) return index;
    library.Attempt([&] {
        if (const Node given = library.Load("scenes", Node::Scalar(std::string(name)))["index"]) index = given.AsInt();
    });
    return index;
}

SceneOperation Scenes::Enqueue(Request::Kind kind, std::string_view name) {
    SceneOperation operation;
    operation.progress = requests.emplace_back(Request{kind, std::string(name)}).progress;
    return operation;
}

void Scenes::BeginFrame() {
    // The reference to the front stays valid even if steps that run while it is served enqueue
    // more requests, as a deque does not move its elements when one is added at the end.
    if (requests.empty() || !Serve(requests.front())) return;
    *requests.front().progress = 1;
    requests.pop_front();
}

bool Scenes::Serve(Request& request) {
    if (request.kind == Request::Kind::Unload) {
        Close(request.name);
        return true;
    }
    // The holder marks the request as built, so later frames go straight on to warming.
    if (!request.holder) Build(request);
    // Only a scene that loads behind another has something on screen to show its progress.
    while (request.warmFramesDone < kWarmFrames) {
        WarmShare(request);
        // An added scene warms one share per frame and opens in the tenth, after nine shares. A
        // replacing one goes through the nine shares and opens within a single frame.
        if (request.kind == Request::Kind::Add) return false;
    }
    Open(request);
    return true;
}

void Scenes::Build(Request& request) {
    Library& library = Library::Current();
    Node definition;
    // After a fault the definition stays blank, yet a holder is still made, so the request goes on
    // and is not built again.
    library.Attempt([&] { definition = library.Load("scenes", Node::Scalar(request.name)); });
    request.holder = BuildScene(definition);
    request.toWarm = ReachableComponents().From(*request.holder);
    World::Current().NotifySceneLoading();
}

void Scenes::Warm(GameObject& tree) {
    for (const Ref<Component>& component : ReachableComponents().From(tree)) {
        if (component) WarmAssetsOf(*component);
    }
}

void Scenes::WarmShare(Request& request) {
    // Takes every ninth component. Of 20, the first share has 0, 9 and 18, the second 1, 10 and
    // 19, and the third 2 and 11. Progress after the first is 0.9 * 1 / 9 = 0.1.
    for (std::size_t i = request.warmFramesDone; i < request.toWarm.size(); i += kWarmFrames) {
        if (Component* component = request.toWarm[i].Get()) WarmAssetsOf(*component);
    }
    *request.progress = kPreparedProgress * static_cast<float>(++request.warmFramesDone) / kWarmFrames;
}

void Scenes::Open(Request& request) {
    if (request.kind == Request::Kind::Replace) {
        while (!open.empty()) Close(std::string(open.back().name));
    }
    open.push_back({static_cast<SceneId>(++scenesOpened), request.name});
    // Set before the children wake, so that what their create steps make belongs to the new scene.
    World::Current().SetCurrentScene(open.back().id);
    World::Current().WakeChildren(*request.holder);
    Library::Current().ForgetTemplateDocuments();
}

void Scenes::Close(std::string_view name) {
    const auto scene = std::ranges::find(open, name, &OpenScene::name);
    if (scene == open.end()) return Log::Warning("The scene '{}' is not open", name);
    World& world = World::Current();
    world.SetCurrentScene(scene->id);  // What its destroy steps create goes with it.
    world.DestroyScene(scene->id);
    // The iterator still holds after the destroy steps, because those can only enqueue requests;
    // the list itself changes in Open and Close alone. Until this line the scene counts as open.
    open.erase(scene);
    world.SetCurrentScene(open.empty() ? SceneId::None : open.back().id);
}

}  // namespace engine
