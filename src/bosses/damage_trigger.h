#pragma once

#include "engine/core.h"

namespace game {

/// A zone that hurts the hero once each time that it is enabled.
class DamageTrigger : public engine::Component {
public:
    int damage = 0;
    /// Tosses a hero who stands on the ground.
    bool useImpulse = false;
    float impulseForce = 0;
    engine::Template damageEffect;

private:
    void OnEnable() override { isTriggered = false; }
    void OnTriggerEnter(engine::Collider& other) override;

    bool isTriggered = false;
};

}  // namespace game
