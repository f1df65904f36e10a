#pragma once

#include "engine/core.h"

// Hazards that stay, and hurt the hero whenever he touches their trigger. Each of his two colliders counts as a touch.

namespace game {

/// Takes a little health at every touch.
class yronotmobof : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Takes `health` at every touch.
class yronotmobof2 : public engine::Component {
public:
    int health = 0;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Hurts at a touch, and is then harmless for a moment.
class Obstacle : public engine::Component {
public:
    float delay = 0;

private:
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Every `smoothDelay` seconds that the hero stays in it, it slows him and takes one more than `damage`.
class SmoothMoving : public engine::Component {
public:
    /// Divides his speed for `smoothTime` seconds.
    float smoothRate = 2;
    float smoothTime = 1;
    float smoothDelay = 1;
    int damage = 0;

    float _smoothDelay = 0;

private:
    void OnPhysicsStep() override;
    void OnTriggerStay(engine::Collider& other) override;
};

/// Takes `energy` at every touch.
class CutEnergy : public engine::Component {
public:
    int energy = 0;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
