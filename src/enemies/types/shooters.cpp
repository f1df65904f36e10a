/*
 * Lets three shooters choose in Decide between waiting and attacking. An attack runs in two steps:
 * a TriggerSpellID method starts the animation and the countdowns, and a later call, from
 * CallAfter or the animation, lets the damage go. For a shot, that call first checks that the
 * attack is still on. Shots leave through Shooter::Fire from the muzzle on the faced side.
 */
#include "enemies/types/shooters.h"

#include "enemies/conditions.h"
#include "enemies/projectiles/targeted_bullet.h"
#include "engine/physics/physics.h"

namespace game {

using namespace engine;

namespace {

constexpr float kBlindGap = 1;
constexpr float kFistRange = 2;
constexpr float kFirstPunchPause = 2;
constexpr float kGunWindUp = 0.25f;
constexpr float kRangerSight = 5;

}  // namespace

DESCRIBE(Shooter, BASE(Enemy), FIELDS(rightPoint, leftPoint));
DESCRIBE(EnemyUmbo, BASE(Shooter),
         FIELDS(bullet, fireDamage, fireRate, animationRate, fireDistance, minDistance, fireDamage2, fireRate2,
                animationRate2, damageTime, firstPunch),
         STATE(fireDelay, fireDelay2), METHODS(LateAttack, LateDamage), METHOD_AS("LateDamage____", LateSwing));
DESCRIBE(EnemyRanger, BASE(Shooter), FIELDS(bullet, fireDamage, fireRate, animationRate), STATE(fireDelay),
         METHODS(Shoot));
DESCRIBE(EnemyKelvarinDirectShot, BASE(Shooter),
         FIELDS(bulletPreff, damage, actionTime, cooldownTime, cooldownDelay, handPush), STATE(triggered),
         METHODS(LateAttack));

Vec2 Shooter::Muzzle() const {
    return (facedRight ? rightPoint : leftPoint)->Position();
}

void Shooter::Fire(const TemplateOf<TargetedBullet>& shot, float damage, Vec2 direction) const {
    const Ref<TargetedBullet> fired = shot.CreateAt(Muzzle());
    if (!fired) return;
    // The damage is settled at launch, from the buffs that the shooter has at that moment.
    fired->damage = Buffed(damage);
    fired->Owner().SetUp(direction);
}

Hit Shooter::Sight(float range) {
    return Look(Position(), AimPoint() - Position(), range);
}

bool Shooter::IsInBlindSpot() const {
    return GapToTarget() < kBlindGap;
}

void EnemyUmbo::Decide() {
    const float distance = Distance(Position(), AimPoint());
    // With minDistance at 10, a hero 6 away is shot at, while one at 2 or at 11 is left to
    // Fighter.
    if (distance > kFistRange && distance <= minDistance) return Ranger();
    Fighter();
}

void EnemyUmbo::Ranger() {
    // Refilled on each step at shooting range and run down in Fighter, so a hero who steps in
    // close has 2 seconds before the first blow.
    firstPunch = kFirstPunchPause;
    if (HoldsBeforeCooldown(fireDelay, animationDelay, EnemyAnimaStates::Spell3)) return;
    if (IsInBlindSpot() || !Sight(fireDistance)) return SetStateIfGrounded(EnemyAnimaStates::Spell3);
    FaceToTarget();
    TriggerSpellID1();
}

void EnemyUmbo::TriggerSpellID1() {
    if (animationDelay <= 0 && fireDelay > 0) return SetState(EnemyAnimaStates::Spell3);
    PlayShot("BulletShot", false);
    BeginAttack(EnemyAnimaStates::Spell2, "Spell2");
    StartCountdowns();
    CallAfter("LateAttack", kGunWindUp);
}

void EnemyUmbo::LateAttack() {
    // Aim is taken after the wind-up, so the shot goes to where the hero is 0.25 seconds after the
    // trigger. If another animation has cut in, no shot leaves, though the cooldown is already
    // running.
    if (IsAnimation("Spell2") && target) Fire(bullet, fireDamage, AimPoint() - Muzzle());
}

void EnemyUmbo::Fighter() {
    if (firstPunch > 0) {
        firstPunch -= Time::Delta();
        return SetStateIfGrounded(EnemyAnimaStates::Spell3);
    }
    if (fireDelay2 > 0) RecoverFromBlow();
    FaceToTarget();
    if (DistanceToTarget() <= kFistRange) return TriggerSpellID2();
    SetStateIfGrounded(EnemyAnimaStates::Idle);
}

void EnemyUmbo::RecoverFromBlow() {
    if (!IsAttacking()) animationDelay2 = 0;
    if (animationDelay2 > 0) {
        CountDown(animationDelay2);
        // This happens once per blow, on the step that uses up the countdown, as the block is
        // skipped at zero.
        if (animationDelay2 <= 0) SetState(EnemyAnimaStates::Idle);
    }
    CountDown(fireDelay2);
}

void EnemyUmbo::TriggerSpellID2() {
    SetState(EnemyAnimaStates::Spell1);
    if (!MayAttack(fireDelay2, animationDelay2)) return;
    BeginAttack(EnemyAnimaStates::Spell1);
    CallAfter("LateDamage", damageTime);
    StartBlowCountdowns();
}

void EnemyUmbo::LateDamage() {
    FinishPunch("Spell1", fireDamage2);
}

void EnemyUmbo::LateSwing() {
    FinishSwing(fireDamage2);
}

void EnemyRanger::Decide() {
    CountDown(fireDelay);
    if (animationDelay > 0) return CountDown(animationDelay);
    // The first thing in the line of sight has to be the hero himself, so cover in front of him
    // keeps it idle.
    if (IsInBlindSpot() || !IsTagged(Sight(kRangerSight).collider, kHeroTag)) return SetState(EnemyAnimaStates::Idle);
    FaceToTarget();
    TriggerSpellID1();
}

void EnemyRanger::TriggerSpellID1() {
    if (fireDelay > 0) return;
    BeginAttack(EnemyAnimaStates::Spell1);
    Log::Info("SpellTrigger ID 1");
    StartCountdowns();
}

void EnemyRanger::Shoot() {
    if (State() != EnemyAnimaStates::Spell1 || !target) return;
    Fire(bullet, fireDamage, AimPoint() - Muzzle());
    SetState(EnemyAnimaStates::Idle);  // Or the animator would attack again without waiting for the cooldown.
}

void EnemyKelvarinDirectShot::Decide() {
    actionDelay -= Time::Delta();
    cooldownDelay -= Time::Delta();
    // The countdown goes on falling below zero between casts, so the flag is what makes a cast end
    // just once.
    if (triggered && actionDelay < 0) {
        triggered = false;
        SetState(EnemyAnimaStates::Idle);
        return SetAnimation("Idle");
    }
    // With both times at 1, cast and cooldown run out on the same step. That step ends the cast,
    // and the next one starts another.
    if (cooldownDelay >= 0) return SetState(EnemyAnimaStates::Idle);
    FaceToTarget();
    TriggerSpellID1();
}

void EnemyKelvarinDirectShot::TriggerSpellID1() {
    BeginAttack(EnemyAnimaStates::Spell1, "Spell1");
    triggered = true;
    cooldownDelay = cooldownTime;
    actionDelay = actionTime;
    CallAfter("LateAttack", handPush);
}

void EnemyKelvarinDirectShot::LateAttack() {
    // This asks for the animation because Decide puts the state back to Idle while the cast still
    // runs. The wind-up must be shorter than actionTime, or the Idle animation has replaced Spell1
    // by now.
    if (!IsAnimation("Spell1")) return Log::Info("Not spell1");
    Fire(bulletPreff, static_cast<float>(damage), Forward());
}

}  // namespace game
