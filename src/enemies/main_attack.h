#pragma once

namespace game {

/// The numbers of an enemy's main attack, be that a punch, a combo or a shot.
struct MainAttack {
    /// Of each hit, before buffs.
    float fireDamage = 0;
    /// The cooldown, and its countdown.
    float fireRate = 0.4f;
    float fireDelay = 0;
    /// How long the attack holds the enemy, and the countdown of that.
    float animationRate = 0.4f;
    float animationDelay = 0;

    void StartCountdowns() {
        fireDelay = fireRate;
        animationDelay = animationRate;
    }
};

}  // namespace game
