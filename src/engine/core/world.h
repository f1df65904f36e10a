#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/system.h"

namespace engine {

/// Owns every object and system, and runs the frame. There is one at a time; a new one starts with the clocks and
/// all described statics reset. Game code has no need of it.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current() { return SystemOf<World>(); }

    /// Systems take their turns in the order in which they were added, and outlive all objects.
    template <class S, class... Args>
    S& Add(Args&&... args) {
        auto system = std::make_unique<S>(std::forward<Args>(args)...);
        currentSystem<S> = system.get();
        systems.push_back({std::move(system), [] { currentSystem<S> = nullptr; }});
        return *currentSystem<S>;
    }

    /// Everything but the drawing of one frame that took this much real time.
    void RunFrame(float realSeconds);

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    void NotifySceneLoading();

    /// The objects without a parent, dormant ones included.
    std::span<GameObject* const> Roots() const { return roots; }
    /// Every component of a type or a subtype, oldest first; some entries may be empty or inactive.
    std::span<const Ref<Component>> InstancesOf(const TypeInfo& type) { return instances[&type]; }

    // For whatever builds objects: make a dormant tree, attach its components, set their fields, then wake it.

    GameObject& NewDormant();
    /// An object inside a dormant tree.
    GameObject& NewChild(GameObject& parent);
    /// Hangs a dormant tree under a parent, keeping its local pose.
    void Adopt(GameObject& parent, GameObject& dormantRoot);
    Component& Attach(GameObject& object, const TypeInfo& type);
    /// Lets dormant trees run, as part of the current scene.
    void Wake(std::span<GameObject* const> trees);
    /// Wakes the children of a dormant holder as objects without a parent, and disposes of the holder.
    void WakeChildren(GameObject& holder);

    /// New objects belong to the current scene.
    void SetCurrentScene(SceneId scene) { currentScene = scene; }
    /// Destroys a scene's objects at once, but for the kept ones. Only between the steps of a frame.
    void DestroyScene(SceneId scene);

    Scheduler scheduler;

private:
    friend class Component;
    friend class GameObject;

    struct InstalledSystem {
        std::unique_ptr<System> system;
        void (*forget)();
    };

    /// The started components that use one of the regular steps.
    struct StepList {
        Component::Step step;
        void (Component::*run)();
        std::vector<Ref<Component>> components;
    };

    void AdvanceClock(float realSeconds);
    void RunPhysicsStep();
    void RunStartSteps();
    void RunSteps(StepList& list);
    void RunSystems(void (System::*hook)());
    void RunActivationSteps(std::vector<Component*>& affected);
    void NotifyAll(FunctionRef<void(Component&)> notify);

    void Doom(Object& object, float delay);
    void DestroyDoomed();
    void TearDown(GameObject& object);
    void Delete(GameObject& object);
    void Delete(Component& component);

    std::vector<InstalledSystem> systems;
    std::vector<GameObject*> roots;
    std::unordered_map<const TypeInfo*, std::vector<Ref<Component>>> instances;
    std::vector<Ref<Component>> awaitingStart;
    StepList physicsSteps{Component::kPhysicsStep, &Component::OnPhysicsStep};
    StepList frameSteps{Component::kFrame, &Component::OnFrame};
    StepList lateSteps{Component::kLateFrame, &Component::OnLateFrame};
    std::multimap<double, Ref<Object>> doomedByTime;
    SceneId currentScene = SceneId::None;
};

}  // namespace engine
