/*
 * Raises, holds and lowers a shield for the enemy that bears it. GuardAgainst decides for each hit
 * whether to raise the shield, flash it or let the hit through, and the two countdowns limit how
 * long it stays and how soon it returns.
 */
#include "enemies/hesta/frontal_shield.h"

#include <algorithm>

#include "enemies/enemy.h"
#include "engine/animation/animator.h"
#include "hero/character.h"

namespace game {

using namespace engine;

namespace {

constexpr float kHeldAhead = 0.5f;
constexpr float kFlashDelay = 0.2f;

}  // namespace

void FrontalShield::GuardAgainst(int count) {
    if (bearer.isDead || !Character::activeCharacter) return;
    // The hit that raises the shield costs no health.
    if (shieldDelay <= 0 && bearer.stunTime <= 0) return TriggerSpellID2();
    if (shieldActive && IsHeroInFront()) return bearer.CallAfter("LateShield", kFlashDelay);
    // Names Enemy's version, because the bearer's override may lead back into GuardAgainst and
    // never end.
    bearer.Enemy::TakeDamage(count);
    if (shieldActive) ShieldBreak();
}

bool FrontalShield::IsHeroInFront() const {
    return bearer.facedRight == (Character::activeCharacter->Position().x <= bearer.Position().x);
}

void FrontalShield::TriggerSpellID2() {
    shieldObj->SetPosition(bearer.Position() + bearer.Forward() * kHeldAhead);
    shieldObj->Owner().SetLocalScale({bearer.Forward().x, 1});
    bearer.CallAfter("LateShield", kFlashDelay);
    shieldActive = true;
    shieldDelay = shieldFullDelay;
    shieldTime = shieldFullTime;
    bearer.SetState(Enemy::EnemyAnimaStates::Spell5);
}

void FrontalShield::LateShield() {
    // The shield may have been broken during the flash delay.
    if (!shieldActive) return;
    shieldObj->Owner().SetActive(true);
    shieldObj->Play("Shield");
}

void FrontalShield::Shield() {
    shieldTime -= Time::Delta();
    if (shieldTime <= 0) return ShieldBreak();
    bearer.SetState(Enemy::EnemyAnimaStates::Spell5);
}

void FrontalShield::ShieldBreak() {
    shieldActive = false;
    // Starts the cooldown afresh, so the default 20 counts from the break, not from the raising.
    shieldDelay = shieldFullDelay;
    shieldTime = 0;
    shieldObj->Owner().SetActive(false);
}

void FrontalShield::CoolShield() {
    shieldDelay = std::max(shieldDelay - Time::Delta(), 0.0f);
}

}  // namespace game
