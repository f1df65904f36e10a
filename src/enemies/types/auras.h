#pragma once

#include <vector>

#include "enemies/enemy.h"

namespace game {

/// The part of an enemy that strengthens the enemies around it every few seconds.
struct BuffAura {
    /// Each ally gets copies of its own, effects included.
    std::vector<Enemy::EnemyBuff> usableBuffs;
    /// How many allies one cast reaches, oldest first; any number unless above zero.
    int chargeCount = -1;
    float chargeDistance = 10;
    /// Between two casts, and the countdown of that.
    float chargeRate = 2;
    float chargeDelay = 2;

    /// Counts one step towards the next cast. False once that is due.
    bool IsCharging();
    /// Gives the number of allies that it reached.
    int BuffAllies(const Enemy& giver, bool includesGiver) const;
};

/// An enemy that does nothing but keep up its aura.
class AuraKeeper : public Enemy, public BuffAura {
private:
    void Decide() override;
};

/// Its aura may be limited to a few allies.
class EnemyMage : public AuraKeeper {};

/// Its aura reaches every ally in range.
class SimpleEnemy : public AuraKeeper {};

}  // namespace game
