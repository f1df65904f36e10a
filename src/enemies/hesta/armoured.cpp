/*
 * Drives a Hesta that waits out a drop, guards with a shield, rushes, and fights with a heavy
 * strike and a combo. Each step does the upkeep of FixedStep, then serves the landing wait, a
 * raised shield or Fighter, in that order. Fighter runs the cooldowns and tries the rush, an
 * attack and the approach in turn. A hit lands some time after its attack begins and first checks
 * that the state is still that attack's, so a stagger or stun in between cancels it.
 */
#include "enemies/hesta/armoured.h"

#include "enemies/conditions.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "hero/character.h"

namespace game {

using namespace engine;

namespace {

constexpr float kAttackRange = 2;
constexpr float kCloseEnough = 1;
constexpr float kWallReach = 1.5f;
constexpr float kWindUp = 0.4f;
// Together with the length, the weapon reaches 2.3 ahead, a little beyond kAttackRange.
constexpr float kThrustAhead = 0.5f;
constexpr float kThrustLength = 1.8f;
constexpr float kLungeSpeed = 4.5f;
constexpr float kHeavyStun = 5;
constexpr Vec2 kRushToss{0, 10};

}  // namespace

DESCRIBE(EnemyHestaDisable, BASE(RushingHesta),
         FIELDS(specialRate, jumpCastDelay, shieldObj, shieldFullTime, shieldFullDelay),
         STATE(specialDelay, isSpecialFire, shieldActive, shieldTime, shieldDelay),
         METHODS(LateDamage, Lunge, LateShield, DisableReaction), METHOD_AS("LateDamage_Stage1____", LateThrust),
         METHOD_AS("LateDamage_Stage2_______", LateThrust), METHOD_AS("LateDamage_Stage3______", LateFinishingThrust));

void EnemyHestaDisable::OnPhysicsStep() {
    FixedStep();
    if (jumpCastDelay > 0 && !isDead) {
        if (HoldWhileCovered()) return;  // A pause holds her in the air, and the wait with her.
        jumpCastDelay -= Time::Delta();
        if (jumpCastDelay > 0) return JumpCheck();  // The step in which the wait runs out is one of deciding.
    }
    if (shieldActive) {
        // BreakStage is skipped while the shield is up, so the pause has to be applied here.
        HoldWhileCovered();
        Shield();
    } else if (!BreakStage()) {
        Fighter();
    }
}

void EnemyHestaDisable::JumpCheck() {
    // BreakStage has not run in this step, so isGrounded would be out of date.
    SenseGround();
    if (!isGrounded) return SetState(EnemyAnimaStates::Spell2);
    jumpCastDelay = 0;
    jumpEarthRate = 1;
    stayPos = Position();
    EarthVolume();
}

void EnemyHestaDisable::Fighter() {
    // Both cooldowns run before the early returns, so they go on during an attack.
    CoolShield();
    CountDown(specialDelay);
    if (HoldsBeforeCooldown(fireDelay, animationDelay, State())) {
        if (animationDelay <= 0 && !isGrounded) SetState(EnemyAnimaStates::Idle);
        return;
    }
    if (ChargesOrRushes()) return;
    if (DistanceToTarget() <= kAttackRange) return Attack();
    CloseIn();
}

/// The charge keeps what it has gathered while the hero is out of the way.
bool EnemyHestaDisable::ChargesOrRushes() {
    if (!HasOpeningForRush()) {
        disableDelay -= Time::Delta();
    } else if (Charges()) {
        return true;
    }
    // Asked even without an opening, so a rush under way is carried on.
    if (!IsRushing()) return false;
    DisableWalk();
    return true;
}

void EnemyHestaDisable::Attack() {
    const bool strikes = specialDelay <= 0;
    // A strike that was interrupted leaves isSpecialFire set, so the combo stays blocked until
    // specialDelay has run out and a new strike reaches its hit.
    if (!strikes && isSpecialFire) return;
    if (strikes || fireDelay <= 0) FaceToTarget();  // Not sooner: between attacks her back is open to the hero.
    if (strikes) return TriggerSpellID5();
    TriggerSpellID1();
}

void EnemyHestaDisable::Lunge() {
    if (isGrounded && target && GapToTarget() > kCloseEnough) rb->SetVelocity(Forward() * kLungeSpeed);
}

void EnemyHestaDisable::CloseIn() {
    FaceToTarget();
    if (GapToTarget() >= kCloseEnough) return March(kWallReach);
    if (!isGrounded) SetState(EnemyAnimaStates::Idle);
}

void EnemyHestaDisable::TriggerSpellID5() {
    BeginAttack(EnemyAnimaStates::Spell4);
    CallAfter("LateDamage", kWindUp);
    isSpecialFire = true;
    specialDelay = specialRate;
    animationDelay = animationRate;
}

void EnemyHestaDisable::LateDamage() {
    if (State() != EnemyAnimaStates::Spell4) return;
    isSpecialFire = false;
    const Ref<Collider> struck = Thrust();
    if (struck && !IsHeroShield(*struck) && IsHardGame()) Character::activeCharacter->SetStun(kHeavyStun);
}

void EnemyHestaDisable::LateThrust() {
    ComboThrust(Stage::Opening);
}

void EnemyHestaDisable::LateFinishingThrust() {
    ComboThrust(Stage::Finisher);
}

void EnemyHestaDisable::ComboThrust(Stage stage) {
    if (State() != EnemyAnimaStates::Spell1) return;
    const Ref<Collider> struck = Thrust();
    if (!struck) return;
    // A hit on the shield counts as well, but when the last hit meets the shield there is no stun.
    ++punchScore;
    if (!IsHeroShield(*struck)) StunAfterFullCombo(stage, kComboStun);
}

Ref<Collider> EnemyHestaDisable::Thrust() {
    const Hit hit = Look(Position() + Forward() * kThrustAhead, Forward(), kThrustLength);
    if (!IsTagged(hit.collider, kHeroTag)) {
        // A miss ends the combo: the later hits no longer find the Spell1 state and return.
        SetState(EnemyAnimaStates::Idle);
        return nullptr;
    }
    PlayShot("Spell1", true);
    if (const Ref<Character> hero = hit.collider->Get<Character>()) hero->CutHealth(Truncate(Buffed(fireDamage)), true);
    return hit.collider;
}

bool EnemyHestaDisable::FullComboStuns() const {
    return IsHardGame();
}

void EnemyHestaDisable::DisableReaction() {
    Character& hero = *Character::activeCharacter;
    if (IsHardGame()) hero.SetStun(kHeavyStun);
    hero.physics->AddImpulse(kRushToss);
}

void EnemyHestaDisable::TakeDamage(int count) {
    if (!IsRushing()) GuardAgainst(count);
}

void EnemyHestaDisable::TakeDamagePunch(int count) {
    // Punches go through the guard too, and what passes it is floored like a blow.
    TakeDamage(count);
}

void EnemyHestaDisable::TakeStun(float time, Vec2 pos) {
    if (isDead || IsRushing()) return;
    if (disableChargeDelay > 0 && disableChargeDelay < disableChargeTime) DisableSpellID3();
    Enemy::TakeStun(time, pos);
}

void EnemyHestaDisable::OnDestroyEnemy() {
    RushingHesta::OnDestroyEnemy();
    // Once shieldActive is false, the step no longer runs Shield, which would set Spell5 on the
    // dead.
    ShieldBreak();
}

}  // namespace game
