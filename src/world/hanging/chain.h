#pragma once

#include "engine/core.h"

namespace engine {
class Body;
}

namespace game {

class Chain;

/// One segment of a chain. Any projectile breaks it.
class ChainHook : public engine::Component {
public:
    engine::Ref<Chain> parentChain;

    void DestroyChain();

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// What hangs at the end of a chain, by its origin.
class Cargo : public engine::Component {
public:
    /// Along the last segment's y axis, which points down the chain.
    float distanceFromEnd = 0.3f;
    /// Its children are the load, which comes loose when the chain breaks.
    engine::Ref<engine::GameObject> cargoBay;
    /// A second after the break, the cargo's parent goes with all that is left of the rig.
    bool lateDestroy = false;

    void ConnectAtLastChain(engine::Ref<engine::Body> body);
    void OnChainDestroy();
    void LateDestroy();
};

/// Builds a chain of hinged segments from a fixed hook to a cargo.
class Chain : public engine::Component {
public:
    engine::Ref<engine::Body> hook;
    /// One segment, and how many there are.
    engine::TemplateOf<ChainHook> sigment;
    int sigments = 0;
    /// Takes as many segments as reach the cargo.
    bool autoCalculate = false;
    engine::Ref<Cargo> cargo;

    void GenerateChain();
    void DestroyChain(engine::Ref<ChainHook> broken);

private:
    void OnStart() override;

    engine::Ref<engine::Body> AddSegment(int number, engine::Ref<engine::Body> above);
};

/// A hanging saw that hurts the hero and throws him clear.
class ChainWithSaw : public engine::Component {
public:
    float pushEffector = 10;
    float stunTime = 1;
    int damage = 2;

    /// Until it can hit again.
    float delay = 0;

private:
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
