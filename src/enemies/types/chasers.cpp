/*
 * Runs enemies that close in on the hero and share one punch. While chasing, each Decide faces the
 * target, holds for its countdowns, lets Engages punch or wait, and otherwise moves nearer.
 * TriggerSpellID2 starts the punch and schedules LateDamage, so the hit lands `damageTime` later.
 * EnemyBigCrate adds a one-way switch from chasing to summoning.
 */
#include "enemies/types/chasers.h"

#include "engine/animation/animator.h"

namespace game {

using namespace engine;

namespace {

constexpr float kPunchRange = 2;
constexpr float kCloseEnough = 1;
constexpr Vec2 kFirstCrate{0, -0.5f};

}  // namespace

DESCRIBE(Chaser, BASE(Enemy), FIELDS(fireDamage, fireRate, fireDelay, animationRate, damageTime), STATE(animationDelay),
         METHODS(TriggerSpellID2, LateDamage));
DESCRIBE(EnemyFighter, BASE(Chaser), FIELDS(immortal));
// The underscores are part of the name that leads to LateSwing; plain "LateDamage" remains the
// timed hit of Chaser.
DESCRIBE(EnemyKelvarinFighter, BASE(Chaser), METHOD_AS("LateDamage______", LateSwing));
DESCRIBE(EnemyBigCrate, BASE(Chaser),
         FIELDS(magicCircle, cratesSpawnerPreff, cratesCount, timeToSummon, summonTime, usedForSummon),
         STATE(summonDelay, firstCast), METHODS(SummonCrates));

bool Chaser::Engages() {
    if (DistanceToTarget() <= kPunchRange && fireDelay <= 0) {
        TriggerSpellID2();
        // True even if TriggerSpellID2 declines to start, so the caller stands still for this
        // step.
        return true;
    }
    if (GapToTarget() >= kCloseEnough) return false;
    SetStateIfGrounded(EnemyAnimaStates::Idle);
    return true;
}

void Chaser::Hop() {
    const Path path = IsNearGround(Forward());
    // The jump needs a free path, but Advance gets the path either way.
    if (path == Path::Free) Jump(Forward());
    Advance(path);
}

void Chaser::TriggerSpellID2() {
    if (!MayAttack(fireDelay, animationDelay)) return;
    BeginAttack(EnemyAnimaStates::Spell1, punch);
    CallAfter("LateDamage", damageTime);
    StartCountdowns();
}

void Chaser::LateDamage() {
    FinishPunch(punch, fireDamage);
}

void EnemyFighter::Decide() {
    FaceToTarget();
    if (HoldsDuringCooldown(fireDelay, animationDelay)) return;
    if (!Engages()) Hop();
}

void EnemyFighter::TakeDamage(int count) {
    // Immortality drops the call before Enemy sees it. Each way to hurt or stun therefore needs
    // its own override, and one added to Enemy would get through until it is overridden here.
    if (!immortal) Enemy::TakeDamage(count);
}

void EnemyFighter::TakeDamagePunch(int count) {
    if (!immortal) Enemy::TakeDamagePunch(count);
}

void EnemyFighter::TakeInstantDamage(int count) {
    if (!immortal) Enemy::TakeInstantDamage(count);
}

void EnemyFighter::TakeStun(float time, Vec2 pos) {
    if (!immortal) Enemy::TakeStun(time, pos);
}

void EnemyFighter::TakeStun(float time, Vec2 pos, float force) {
    if (!immortal) Enemy::TakeStun(time, pos, force);
}

void EnemyFighter::TakeInstaStun(float time) {
    if (!immortal) Enemy::TakeInstaStun(time);
}

void EnemyKelvarinFighter::Decide() {
    FaceToTarget();
    if (HoldsBeforeCooldown(fireDelay, animationDelay) || Engages()) return;
    const Path path = IsNearGround(Forward());
    if (path == Path::NoHero) return Pose(EnemyAnimaStates::Idle, "Idle");
    Advance(path);
}

void EnemyKelvarinFighter::LateSwing() {
    FinishSwing(fireDamage);
}

void EnemyBigCrate::Decide() {
    if (usedForSummon) return RaiseCircle();
    FaceToTarget();
    // The order matters: while the cooldown holds, TurnsSummoner is not called, so that time does
    // not count towards the summoning.
    if (HoldsDuringCooldown(fireDelay, animationDelay) || TurnsSummoner()) return;
    if (!Engages()) Hop();
}

bool EnemyBigCrate::TurnsSummoner() {
    summonDelay -= Time::Delta();
    if (summonDelay > 0) return false;
    usedForSummon = true;
    firstCast = false;
    summonDelay = summonTime;
    // Ends this step; the circle rises at the next Decide.
    return true;
}

void EnemyBigCrate::RaiseCircle() {
    // Decide keeps coming here once `usedForSummon` is set, and this makes every call after the
    // first do nothing.
    if (firstCast) return;
    firstCast = true;
    magicCircle->Owner().SetActive(true);
    magicCircle->Play("Rise");
    SetAnimation("Summon");
    CallAfter("SummonCrates", timeToSummon);
}

void EnemyBigCrate::SummonCrates() {
    // Five crates stand at 0, 1, 2, 3 and 4 steps to the right, half a unit below his position.
    for (int i = 0; i < cratesCount; ++i) {
        cratesSpawnerPreff.CreateAt(Position() + kFirstCrate + kRight * static_cast<float>(i));
    }
}

}  // namespace game
