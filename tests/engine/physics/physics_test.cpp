/*
 * Contacts are logged before the optional callback runs, objects are spawned from YAML wrapped
 * round the caller's fields, and time advances one physics step per frame.
 */
#include "engine/physics/physics_test.h"

using namespace engine;

DESCRIBE(ContactLog);

void ContactLog::Enter(const std::string& kind, Collider& other) {
    entries.push_back(kind + " enter " + other.Owner().name);
    if (onEnter) onEnter(other);
}

Ref<GameObject> PhysicsTest::Make(const std::string& name, const std::string& fields) {
    const Thing thing = Spawn("{ContactLog: {}, " + fields + "}");
    thing->name = name;
    return thing;
}

void PhysicsTest::RunSteps(int count) {
    for (int step = 0; step < count; ++step) world.RunFrame(Time::kPhysicsStep);
}
