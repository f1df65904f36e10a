#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "support/engine_test.h"

/// Writes down the contacts that reach its object, as "trigger enter Name" and the like. Stays are only counted.
class ContactLog : public engine::Component {
public:
    std::vector<std::string> entries;
    int stays = 0;
    std::function<void(engine::Collider&)> onEnter;

    std::vector<std::string> Take() { return std::exchange(entries, {}); }

private:
    void OnTriggerEnter(engine::Collider& other) override { Enter("trigger", other); }
    void OnTriggerStay(engine::Collider&) override { ++stays; }
    void OnTriggerExit(engine::Collider& other) override { entries.push_back("trigger exit " + other.Owner().name); }
    void OnCollisionEnter(engine::Collider& other) override { Enter("hit", other); }
    void OnCollisionStay(engine::Collider&) override { ++stays; }
    void OnCollisionExit(engine::Collider& other) override { entries.push_back("hit exit " + other.Owner().name); }

    void Enter(const std::string& kind, engine::Collider& other);
};

class PhysicsTest : public EngineTest {
protected:
    using Thing = engine::Ref<engine::GameObject>;

    PhysicsTest() { world.Add<engine::Physics>(); }

    /// Creates a named object with a `ContactLog`, from the inside of a one-line YAML map.
    Thing Make(const std::string& name, const std::string& fields);
    /// Solid ground with its top at height 0.
    Thing MakeFloor() { return Make("Floor", "at: [0, -1], BoxCollider: {size: [100, 2]}"); }
    void RunSteps(int count = 1);

    static ContactLog& LogOf(Thing thing) { return *thing->Get<ContactLog>(); }
    static engine::Body& BodyOf(Thing thing) { return *thing->Get<engine::Body>(); }
    static engine::Collider& ColliderOf(Thing thing) { return *thing->Get<engine::Collider>(); }
};
