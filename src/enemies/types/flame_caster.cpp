/*
 * Casts a flame that advances in steps and reports back when it touches the hero. Ranger runs the
 * countdowns: while `actionDelay` lasts it drives StepUpdate, then it ends the cast and, once the
 * cooldown is over, starts another. TriggerSpellID1 schedules LateAttack, which creates the flame
 * and links it to its caster. Hits, death and the end of a cast all remove the flame through
 * PutOutFlame.
 */
#include "enemies/types/flame_caster.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "foundation/smart_math.h"
#include "hero/character.h"

namespace game {

using namespace engine;

DESCRIBE(EnemyKelvarinShot, BASE(Enemy),
         FIELDS(attackDamage, actionTime, cooldownTime, cooldownDelay, handPush, bulletPreff, bulletSprites, pointY,
                offsetX, sizeMult, stepTime, stepMax, effect),
         STATE(stepCurrent, triggered), METHODS(LateAttack));
DESCRIBE(BulletHandler);

void EnemyKelvarinShot::OnPhysicsStep() {
    // Cleared before the base step runs, so that step starts without a stun or damage delay left
    // from earlier hits.
    stunTime = takeDamageDelay = 0;
    Enemy::OnPhysicsStep();
}

void EnemyKelvarinShot::Decide() {
    if (isGrounded) return Ranger();
    Pose(EnemyAnimaStates::Jump, "Jump");
}

void EnemyKelvarinShot::Ranger() {
    actionDelay -= Time::Delta();
    cooldownDelay -= Time::Delta();
    if (actionDelay > 0) return StepUpdate();
    // The action time ran out with the cast still marked as lit.
    if (triggered) EndCast();
    if (cooldownDelay > 0) return SetState(EnemyAnimaStates::Idle);
    FaceToTarget();
    TriggerSpellID1();
}

void EnemyKelvarinShot::TriggerSpellID1() {
    BeginAttack(EnemyAnimaStates::Spell5, "Spell4");
    stepDelay = 0;
    stepCurrent = 1;
    cooldownDelay = cooldownTime;
    actionDelay = actionTime;
    CallAfter("LateAttack", handPush);
}

void EnemyKelvarinShot::LateAttack() {
    // Another animation means that the wind-up was broken off, and no flame appears.
    if (!IsAnimation("Spell4")) return;
    Log::Info("Spell1");
    triggered = true;
    activeBullet = bulletPreff.CreateAt(Position());
    bulletGraph = activeBullet->Owner().GetInChildren<Sprite>();
    activeBullet->shotHandler = this;
    // `stepDelay` is still zero, so the flame takes its first place at once instead of waiting a
    // step.
    StepUpdate();
}

void EnemyKelvarinShot::StepUpdate() {
    if (!triggered || !activeBullet) return;
    stepDelay -= Time::Delta();
    if (stepDelay > 0) return;

    DressFlame();
    // With `stepMax` 3 and `offsetX` 1 the flame stands 1 and then 2 units from `pointY`; the
    // third step puts it out without moving it.
    if (stepCurrent >= stepMax) return EndCast();
    stepDelay = stepTime;
    activeBullet->SetPosition(pointY->Position() + Forward() * offsetX * static_cast<float>(stepCurrent));
    ++stepCurrent;
}

void EnemyKelvarinShot::DressFlame() {
    GameObject& flame = activeBullet->Owner();
    // Builds on the size of the step before: a factor of 2 gives 2, then 4 times the first size.
    flame.SetLocalScale(flame.LocalScale() * sizeMult);
    if (bulletSprites.empty()) return;

    const int looks = static_cast<int>(bulletSprites.size());
    const float percent = SmartMath::Percent(static_cast<float>(stepMax), static_cast<float>(stepCurrent));
    // The last step reaches 100 percent, which is one past the end: with 5 pictures 100 * 0.05
    // gives 5, and Clamp brings it back to 4.
    bulletGraph->picture = bulletSprites[Clamp(Truncate(percent * (static_cast<float>(looks) * 0.01f)), 0, looks - 1)];
}

void EnemyKelvarinShot::OnBulletCallback(Character& character) {
    // A flame that hits waives the rest of the cooldown, so the next cast may follow at once.
    cooldownDelay = 0;
    character.CutHealth(Truncate(Buffed(static_cast<float>(attackDamage))), true);
    // Has to precede EndCast, which clears `activeBullet`.
    if (activeBullet) effect.CreateAt(activeBullet->Position());
    EndCast();
}

void EnemyKelvarinShot::EndCast() {
    triggered = false;
    actionDelay = 0;
    SetAnimation("Idle");
    PutOutFlame();
}

void EnemyKelvarinShot::PutOutFlame() {
    if (!activeBullet) return;
    // Keeps a contact that still arrives from calling back after the flame is out.
    activeBullet->handle = true;
    activeBullet->Owner().Destroy();
    activeBullet = nullptr;
}

void EnemyKelvarinShot::TakeDamage(int count) {
    // Leaves `triggered` and `actionDelay` alone: StepUpdate then finds no flame, and the caster
    // stands out the rest of its action time before EndCast runs.
    PutOutFlame();
    Enemy::TakeDamage(count);
}

void EnemyKelvarinShot::TakeDamagePunch(int count) {
    PutOutFlame();
    Enemy::TakeDamagePunch(count);
}

void EnemyKelvarinShot::TakeStun(float time, Vec2 pos) {
    PutOutFlame();
    Enemy::TakeStun(time, pos);
}

void EnemyKelvarinShot::TakeStun(float time, Vec2 pos, float force) {
    PutOutFlame();
    Enemy::TakeStun(time, pos, force);
}

void EnemyKelvarinShot::OnDestroyEnemy() {
    PutOutFlame();
}

/// A summoned caster may vanish without dying.
void EnemyKelvarinShot::OnDestroy() {
    PutOutFlame();
}

void BulletHandler::OnTriggerEnter(Collider& other) {
    const Ref<Character> hero = other.Get<Character>();
    if (handle || !hero || !shotHandler) return;
    handle = true;
    shotHandler->OnBulletCallback(*hero);
}

}  // namespace game
