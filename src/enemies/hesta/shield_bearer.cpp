/*
 * Alternates between cover and attack. While shieldActive is set, a physics step only holds and
 * runs the shield; otherwise, unless BreakStage() claims the step, Fighter() cools the shield,
 * closes in and strikes. A strike deals its damage later, through the timed LateDamage() or
 * through LateSwing(), and both do nothing once Spell4 is no longer playing. Damage and directed
 * stuns all go through GuardAgainst().
 */
#include "enemies/hesta/shield_bearer.h"

#include "enemies/conditions.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "hero/character.h"

namespace game {

using namespace engine;

namespace {

constexpr float kStrikeRange = 1.2f;
constexpr float kWindUp = 0.4f;
constexpr float kCloseEnough = 0.5f;

}  // namespace

DESCRIBE(EnemyHestaTank, BASE(Enemy),
         FIELDS(specialDamage, specialStun, specialRate, animationRate, shieldObj, shieldFullTime, shieldFullDelay),
         STATE(specialDelay, shieldActive, shieldTime, shieldDelay), METHODS(LateDamage, LateShield),
         METHOD_AS("LateDamage____", LateSwing));

void EnemyHestaTank::OnPhysicsStep() {
    FixedStep();
    if (shieldActive) {
        HoldWhileCovered();
        ShowHealth();
        Shield();
    } else if (!BreakStage()) {
        Fighter();
    }
}

void EnemyHestaTank::Fighter() {
    CoolShield();
    FaceToTarget();
    if (HoldsBeforeCooldown(specialDelay, animationDelay)) return;
    if (DistanceToTarget() <= kStrikeRange) {
        SetStateIfGrounded(EnemyAnimaStates::Idle);
        if (specialDelay <= 0) TriggerSpellID5();
    }
    if (GapToTarget() <= kCloseEnough) return SetStateIfGrounded(EnemyAnimaStates::Idle);
    Advance(IsNearGround(Forward()));
}

void EnemyHestaTank::TriggerSpellID5() {
    BeginAttack(EnemyAnimaStates::Spell4, "Spell4");
    CallAfter("LateDamage", kWindUp);
    specialDelay = specialRate;
    animationDelay = animationRate;
}

void EnemyHestaTank::LateDamage() {
    if (!IsAnimation("Spell4")) return;
    // Punch() comes first, so the damage is dealt at any difficulty and only the stun depends on a
    // hard game.
    if (Punch(specialDamage) && IsHardGame()) Character::activeCharacter->SetStun(specialStun);
    SetState(EnemyAnimaStates::Idle);
}

void EnemyHestaTank::LateSwing() {
    // Outside Spell4 an empty Hit takes the place of the swing, and the next check ends the call.
    const Hit swing = IsAnimation("Spell4") ? Swing() : Hit();
    if (!swing) return;
    PlayShot("Spell1", true);
    if (LandSwing(swing, specialDamage)) Character::activeCharacter->SetStun(specialStun);
}

void EnemyHestaTank::TakeDamage(int count) {
    GuardAgainst(count);
}

void EnemyHestaTank::TakeDamagePunch(int count) {
    GuardAgainst(count);
}

void EnemyHestaTank::TakeStun(float /*time*/, Vec2 /*pos*/) {
    GuardAgainst(0);
}

// The stun time is dropped, but the push stays. Normalizing leaves only the direction away from
// pos, so force alone sets the strength, however near the source is.
void EnemyHestaTank::TakeStun(float /*time*/, Vec2 pos, float force) {
    if (isDead) return;
    GuardAgainst(0);
    rb->AddImpulse((Position() - pos).Normalized() * force);
}

void EnemyHestaTank::OnDestroyEnemy() {
    ShieldBreak();
}

}  // namespace game
