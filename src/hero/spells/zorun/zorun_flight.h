#pragma once

#include "hero/spells/timed_spell.h"

namespace game {

/// The head of Zorun's ram ("taran"), which knows when it touches the scenery.
class ZorunTaranHook : public engine::Component {
public:
    /// Such a hook counts only a contact that lasts.
    bool isDamageHook = true;
    bool isGrounded = false;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

/// Zorun's ram: he picks an enemy in sight, gathers himself, and comes down on it with a blast that hurts all around.
class ZorunFlight final : public TimedSpell {
public:
    float attackTime = 1;
    /// From the start to the landing.
    float punchDelay = 1;
    float cooldown = 0.5f;
    int flightDamage = 5;
    /// How far he looks for a target.
    float minDistance = 0;
    /// The hook, and where it stands on either side.
    engine::Ref<ZorunTaranHook> ghObject;
    engine::Ref<engine::GameObject> ghRight;
    engine::Ref<engine::GameObject> ghLeft;
    /// Shown while the ram runs.
    engine::Ref<engine::GameObject> flightTaran;
    /// The effect of the landing.
    engine::Template effectPush;

    engine::Ref<Enemy> target;

    void TriggerOn() override;
    void LatePunch();

private:
    void OnEnded() override;

    engine::Ref<Enemy> FindTarget() const;
    void ShowFlight() const;
};

}  // namespace game
