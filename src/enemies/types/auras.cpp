/*
 * Counts down between casts and, when one is due, hands the enemies around the giver their own
 * copies of its buffs. AuraKeeper::Decide drives the cycle: IsCharging runs the clock, BuffAllies
 * picks who receives, and GiveCopy fills in each buff.
 */
#include "enemies/types/auras.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

void GiveCopy(const Enemy::EnemyBuff& original, Enemy& ally) {
    Enemy::EnemyBuff copy{.buff = original.buff, .value = original.value, .time = original.time};
    const auto running = std::ranges::find(ally.buffs, original.buff, &Enemy::EnemyBuff::buff);
    if (running == ally.buffs.end() || !running->effect) {  // A second effect would only be thrown away.
        copy.effect = original.effect.Create({.position = ally.Position(), .parent = ally.Owner()});
    }
    ally.TakeBuff(copy);
}

}  // namespace

DESCRIBE(AuraKeeper, BASE(Enemy), FIELDS(usableBuffs, chargeDistance, chargeRate, chargeDelay));
DESCRIBE(EnemyMage, BASE(AuraKeeper), FIELDS(chargeCount));
DESCRIBE(SimpleEnemy, BASE(AuraKeeper));

bool BuffAura::IsCharging() {
    if (chargeDelay <= 0) return false;
    // The step that reaches zero still counts as charging: with 0.01 left and a step of 0.02 this
    // stores 0 and returns true, and the next call returns false.
    chargeDelay = std::max(chargeDelay - Time::Delta(), 0.0f);
    return true;
}

int BuffAura::BuffAllies(const Enemy& giver, bool includesGiver) const {
    if (usableBuffs.empty()) return 0;
    int reached = 0;
    for (const Ref<Enemy>& ally : Enemy::GetAtPoint(giver.Position(), chargeDistance)) {
        if (ally == &giver && !includesGiver) continue;
        for (const Enemy::EnemyBuff& buff : usableBuffs) GiveCopy(buff, *ally);
        // Counting starts at 1, so a limit of 3 stops after the third ally, while -1 or 0 never
        // matches.
        if (++reached == chargeCount) break;
    }
    return reached;
}

void AuraKeeper::Decide() {
    if (usableBuffs.empty() || IsCharging()) return SetState(EnemyAnimaStates::Idle);
    chargeDelay = chargeRate;
    SetState(EnemyAnimaStates::Spell1);
    BuffAllies(*this, false);
}

}  // namespace game
