#include "engine/physics/internal/space.h"

#include "engine/core/time.h"
#include "engine/physics/internal/trigger_search.h"
#include "engine/physics/physics.h"

namespace engine::physics {

Space& Space::Current() {
    return *SystemOf<Physics>().space;
}

void Space::Step() {
    using enum ContactBook::Kind;

    index.Refresh();
    simulation.Step(Time::kPhysicsStep, index.Changed());
    index.Refresh();

    // Both lists are made before any handler runs, and what the handlers change belongs to the next step.
    index.SettleTriggers();
    const std::vector<Pair> triggers = FindTriggerPairs(index, contacts.Touching(Trigger));
    const std::vector<Pair> collisions = simulation.Collisions();
    index.FinishStep();
    contacts.Report(Trigger, triggers);
    contacts.Report(Collision, collisions);
}

void Space::Remove(Presence& presence) {
    simulation.Remove(presence);
    contacts.Withdraw(presence);
}

void Space::Refilter(Presence& presence) {
    simulation.Refilter(presence);
    index.MarkStale(presence);
}

}  // namespace engine::physics
