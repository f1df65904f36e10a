#pragma once

#include "engine/core.h"

namespace engine {
class Animator;
}

namespace game {

class Enemy;

/// The part of an enemy that answers a hit by raising a shield. Behind it the bearer stands still and takes no harm,
/// until its time is up or the hero strikes from behind.
class FrontalShield {
public:
    /// An inactive child.
    engine::Ref<engine::Animator> shieldObj;
    /// How long it stays up, and the countdown of that.
    float shieldFullTime = 5;
    float shieldTime = 0;
    /// Its cooldown, and the countdown of that.
    float shieldFullDelay = 20;
    float shieldDelay = 0;
    bool shieldActive = false;

    /// Raises it.
    void TriggerSpellID2();
    /// Shows it, with a flash.
    void LateShield();
    void ShieldBreak();

protected:
    explicit FrontalShield(Enemy& owner) : bearer(owner) {}

    /// One step with the shield up.
    void Shield();
    void CoolShield();
    /// Takes a hit on the shield, or lets it through to the bearer.
    void GuardAgainst(int count);

private:
    bool IsHeroInFront() const;

    Enemy& bearer;
};

}  // namespace game
