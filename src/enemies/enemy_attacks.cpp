/*
 * Gives enemy types the pieces of an attack: starting it, timing its hold and cooldown, and
 * landing the blow. BeginAttack notes the frame, the timers ask IsAttacking whether the animation
 * still runs, and FinishPunch or FinishSwing deals the damage if that animation is still showing.
 * A punch goes by distance, and a swing by a ray that a shield can stop.
 */
#include <algorithm>

#include "enemies/conditions.h"
#include "enemies/enemy.h"
#include "engine/physics/physics.h"
#include "hero/character.h"
#include "hero/spells/shield_handler.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 kChest{0, 0.8f};
constexpr float kFistAhead = 2.0f / 3;
constexpr float kBlowRadius = 1;
/// A swing starts behind the enemy, so that a hero who stands inside it is met too.
constexpr float kSwingBehind = 1.0f / 3;
// Starting 1/3 behind, the ray ends about 1.92 ahead of the enemy.
constexpr float kSwingLength = 2.25f;

}  // namespace

float Enemy::Buffed(float damage) const {
    return GetBuffValue(EnemyBuffs::Damage) * damage;
}

Vec2 Enemy::AimPoint() const {
    // The target is used unchecked, so it has to be set before this is called.
    return target->Position() + kChest;
}

void Enemy::BeginAttack(EnemyAnimaStates attack, const std::string& animation) {
    SetState(attack);
    if (!animation.empty()) SetAnimation(animation);
    attackFrame = Time::FrameCount();
}

bool Enemy::IsAttacking() const {
    // A slow frame has several physics steps before the animator runs.
    return attackFrame == Time::FrameCount() || !StandartAnims();
}

// With a cooldown of 2 and a hold of 0.5, the enemy is free after 0.5 seconds and may attack again
// after 2. An animation that ends early ends the hold too.
bool Enemy::HoldsDuringCooldown(float& cooldown, float& hold) {
    cooldown -= Time::Delta();
    hold -= Time::Delta();
    if (hold > 0 && !IsAttacking()) hold = 0;
    return hold > 0;
}

// The same 2 and 0.5 add up to 2.5 seconds here, as the cooldown waits for the hold. A hold counts
// only while the cooldown is above zero, so an attack has to set both.
bool Enemy::HoldsBeforeCooldown(float& cooldown, float& hold, EnemyAnimaStates rest) {
    if (cooldown <= 0) return false;
    if (!IsAttacking()) hold = 0;
    if (hold <= 0) {
        CountDown(cooldown);
        return false;
    }
    CountDown(hold);
    if (hold <= 0) SetStateIfGrounded(rest);
    return true;
}

bool Enemy::MayAttack(float cooldown, float hold) {
    if (cooldown > 0 && hold <= 0) SetState(EnemyAnimaStates::Idle);
    return cooldown <= 0;
}

void Enemy::CountDown(float& timer) {
    timer = std::max(timer - Time::Delta(), 0.0f);
}

bool Enemy::ReachesHero(float ahead) const {
    const Ref<Character> hero = Character::activeCharacter;
    // At the fist's 2/3 ahead, a hero at the same height is reached from 1/3 behind the enemy to
    // 5/3 in front.
    return hero && Distance(hero->Position(), Position() + Forward() * ahead) <= kBlowRadius;
}

bool Enemy::Punch(float damage) {
    if (!ReachesHero(kFistAhead)) {
        PlayShot("Miss", false);
        return false;
    }
    // The fraction is dropped after the buff: 10 damage at 1.25 takes 12.
    Character::activeCharacter->CutHealth(Truncate(Buffed(damage)), true);
    PlayShot("Spell1", true);
    return true;
}

void Enemy::FinishPunch(std::string_view animation, float damage) {
    // If a hurt or another attack has replaced the animation, the blow is lost and the newer state
    // is left as it is.
    if (!IsAnimation(animation)) return;
    Punch(damage);
    SetState(EnemyAnimaStates::Idle);
}

Hit Enemy::Swing() const {
    const Vec2 shoulder = Position() - Forward() * kSwingBehind;
    const Hit hit = Physics::Raycast(shoulder, Forward(), kSwingLength, LayerMask::Of({Character::kLayer}));
    return IsTagged(hit.collider, kHeroTag) ? hit : Hit();
}

bool Enemy::LandSwing(const Hit& swing, float damage) const {
    if (!swing) return false;
    if (const Ref<Character> hero = swing.collider->Get<Character>()) {
        hero->CutHealth(Truncate(Buffed(damage)), true);
        return true;
    }
    // A shield gives false just as a miss does, so callers can't tell the two apart by the answer.
    if (const Ref<ShieldHandler> shield = swing.collider->Get<ShieldHandler>()) shield->PushSound(swing.point);
    return false;
}

void Enemy::FinishSwing(float damage) {
    if (!IsAnimation("Spell1")) return;
    // The sound comes before the ray is cast, so it plays whether or not the swing lands.
    PlayShot("Spell1", true);
    LandSwing(Swing(), damage);
}

}  // namespace game
