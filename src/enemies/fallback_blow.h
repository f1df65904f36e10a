#pragma once

namespace game {

/// The numbers of the blow that a gunner or a caster falls back on at close range.
struct FallbackBlow {
    /// Before buffs.
    float fireDamage2 = 0;
    /// The cooldown, and its countdown.
    float fireRate2 = 0.4f;
    float fireDelay2 = 0;
    /// How long the blow holds the enemy, and the countdown of that.
    float animationRate2 = 0.4f;
    float animationDelay2 = 0;
    /// The wind-up.
    float damageTime = 0.6f;

    void StartBlowCountdowns() {
        fireDelay2 = fireRate2;
        animationDelay2 = animationRate2;
    }
};

}  // namespace game
