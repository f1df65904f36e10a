#pragma once

#include "engine/core.h"

namespace engine {
class Animator;
}

// What is far from the hero need not run.

namespace game {

/// Runs an animator only while the hero is nearer than `DISTANCE`.
class CharXAnim : public engine::Component {
public:
    /// Its own object's unless given.
    engine::Ref<engine::Animator> anim;
    float DISTANCE = 15;

private:
    void OnPhysicsStep() override;
};

/// Keeps `container`, a part of the level, active only while the hero is within `distance`.
class ChunkBuilder : public engine::Component {
public:
    float distance = 50;
    engine::Ref<engine::GameObject> container;

private:
    void OnPhysicsStep() override;

    /// Leaves everything in it time to start first.
    float delay = 1;
};

}  // namespace game
