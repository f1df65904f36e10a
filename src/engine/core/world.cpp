/*
 * Runs each frame in a fixed order and keeps the clocks and lists it works from. RunFrame advances
 * the clock, spends the time in whole physics steps, then goes through frame steps, scheduled
 * calls, animation, late steps and destruction. Components wait in awaitingStart until
 * RunStartSteps enters them in the step lists, which RunSteps walks and prunes. On the way out,
 * objects go before systems.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {

World::World() {
    if (currentSystem<World>) throw std::logic_error("there can be only one world at a time");
    currentSystem<World> = this;
    Time::clock = {};
    Time::scale = 1;
    Time::targetFrameRate = Time::kDefaultFrameRate;
    TypeInfo::ResetStatics();
}

World::~World() {
    // Templates go last, since a destroy step may still create from one.
    for (const bool templatesToo : {false, true}) {
        for (GameObject* root : roots) {
            if (templatesToo || !root->dormant) root->Destroy();
        }
        DestroyDoomed();
    }
    while (!roots.empty()) {
        roots.back()->Destroy();
        DestroyDoomed();
    }
    for (; !systems.empty(); systems.pop_back()) {
        // The system dies before its pointer is cleared, so its destructor can still be reached
        // through currentSystem.
        systems.back().system.reset();
        systems.back().forget();
    }
    currentSystem<World> = nullptr;
}

void World::RunFrame(float realSeconds) {
    AdvanceClock(realSeconds);
    RunSystems(&System::BeginFrame);
    RunStartSteps();
    while (Time::clock.unsimulated >= Time::kPhysicsStep) RunPhysicsStep();
    RunSystems(&System::DispatchInterfaceEvents);
    RunSteps(frameSteps);
    scheduler.RunDueCalls();
    scheduler.ResumeAfterFrameSteps();
    // Catches components woken by the scheduled calls and routines, so that they have started
    // before Animate.
    RunStartSteps();
    RunSystems(&System::Animate);
    RunSteps(lateSteps);
    scheduler.ResumeAtEndOfFrame();
    DestroyDoomed();
    RunSystems(&System::EndFrame);
}

void World::AdvanceClock(float realSeconds) {
    Time::Clock& clock = Time::clock;
    clock.realDelta = std::max(realSeconds, 0.0f);
    // The cap comes before the scale: at scale 2 an overlong frame counts as twice kLongestFrame.
    // A scale of zero or less stops game time, while realNow runs on.
    clock.delta = std::min(clock.realDelta, Time::kLongestFrame) * (Time::scale > 0 ? Time::scale : 0);
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
    clock.unsimulated += clock.delta;
    ++clock.frames;
}

void World::RunPhysicsStep() {
    Time::Clock& clock = Time::clock;
    // The remainder stays for the next frame: 2.5 steps' worth of time runs two steps and carries
    // over half a step.
    clock.unsimulated -= Time::kPhysicsStep;
    ++clock.steps;
    clock.inPhysicsStep = true;
    RunSteps(physicsSteps);
    RunSystems(&System::Simulate);
    scheduler.ResumeAfterPhysicsStep();
    clock.inPhysicsStep = false;
}

void World::RunStartSteps() {
    // By index, since a start step may wake more components.
    for (std::size_t i = 0; i < awaitingStart.size(); ++i) {
        Component* component = awaitingStart[i].Get();
        // A component that is not running drops out of the queue with started still false.
        if (!component || !component->running || std::exchange(component->started, true)) continue;
        for (StepList* list : {&physicsSteps, &frameSteps, &lateSteps}) list->components.push_back(component);
        component->Guarded([component] { component->OnStart(); });
    }
    awaitingStart.clear();
}

// Closes up the list as it walks: if the second of five is dead, the rest move up and four remain.
// Start steps append to these lists, so they run before and after the loop, never inside it, where
// growth would break the iteration. A component that is merely not running keeps its place.
void World::RunSteps(StepList& list) {
    RunStartSteps();
    std::size_t kept = 0;
    for (const Ref<Component> entry : list.components) {
        Component* component = entry.Get();
        if (!component || component->unusedSteps & list.step) continue;
        list.components[kept++] = entry;
        if (component->running) component->Guarded([&] { (component->*list.run)(); });
    }
    list.components.resize(kept);
    RunStartSteps();
}

void World::RunSystems(void (System::*hook)()) {
    // By index, since a hook may add a system, which then gets its turn in the same pass.
    for (std::size_t i = 0; i < systems.size(); ++i) (*systems[i].system.*hook)();
}

void World::NotifyAll(FunctionRef<void(Component&)> notify) {
    for (const Ref<Component>& component : FindAll<Component>()) component->Guarded([&] { notify(*component); });
}

void World::NotifyPause(bool paused) {
    NotifyAll([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
    NotifyAll([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
    NotifyAll([](Component& component) { component.OnApplicationQuit(); });
}

void World::NotifySceneLoading() {
    RunSystems(&System::OnSceneLoading);
}

}  // namespace engine
