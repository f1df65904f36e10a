/*
 * Runs the physics step that enemies share. FixedStep does the upkeep: speed limit, tint,
 * countdowns, buffs and target. BreakStage then senses the ground and answers whether something
 * holds the enemy back, and only if nothing does is Decide asked. The order matters, since
 * BreakStage relies on the countdowns and the target that FixedStep has just brought up to date.
 */
#include "enemies/conditions.h"
#include "enemies/enemy.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "hero/character.h"
#include "online/connection_gate.h"
#include "survival/survival.h"

namespace game {

using namespace engine;

namespace {

constexpr float kTopSpeed = 16;
// With the radius, the circle reaches 1.05 below the position.
constexpr Vec2 kFeet{0, -0.75f};
constexpr float kFeetRadius = 0.3f;
/// Tints multiply, so pure red and green would turn a figure to mud.
constexpr Color kHurtTint{1, 0.45f, 0.45f};
constexpr Color kStunnedTint{0.5f, 1, 0.5f};

}  // namespace

void Enemy::OnPhysicsStep() {
    FixedStep();
    if (!BreakStage()) Decide();
}

void Enemy::FixedStep() {
    if (HasLeftArena()) return Die();
    LimitVelocity();
    if (!IsHeroFree()) return;
    Tint();
    if (isDead) return;

    stunTime -= Time::Delta();
    takeDamageTick -= Time::Delta();
    if (IsHurtOrStunned()) {
        if (isGrounded) Pose(EnemyAnimaStates::Damage, "Damage");
    } else if (takeDamageTrigger) {
        // Stagger sets the trigger, and the first step after the hurt or stun is over clears it,
        // so Idle is set once. That step ends here, before any buff ages.
        takeDamageTrigger = false;
        SetState(EnemyAnimaStates::Idle);
        return SetAnimation("Idle");
    }
    if (isFreezed && takeDamageDelay <= 0 && stunTime <= 0 && StandartAnims()) SetState(RestingState());

    AgeBuffs();
    if (!target) target = Character::activeCharacter->Owner();
}

bool Enemy::HasLeftArena() const {
    return Survival::isSurvivalLevel() && !kArenaBounds.Contains(Position());
}

void Enemy::LimitVelocity() {
    const Vec2 velocity = rb->Velocity();
    // Each axis is limited by itself: (20, -5) becomes (16, -5).
    rb->SetVelocity({Clamp(velocity.x, -kTopSpeed, kTopSpeed), Clamp(velocity.y, -kTopSpeed, kTopSpeed)});
}

void Enemy::Tint() {
    sp->color = stunTime > 0 ? kStunnedTint : takeDamageTick > 0 ? kHurtTint : kWhite;
}

bool Enemy::BreakStage() {
    // The null check has to come first, as IsWorldWaiting reads the hero. HoldWhileCovered comes
    // before that too, so that a body it has frozen is let go even while the world waits.
    if (!Character::activeCharacter || HoldWhileCovered() || IsWorldWaiting()) return true;
    if (isDead || state == EnemyAnimaStates::Die) return true;

    SenseGround();
    if (isEnemyBoss && IsHurtOrStunned()) {
        Pose(EnemyAnimaStates::Damage, "Damage");
        return true;
    }
    // A boss acts whether or not it is triggered or frozen.
    if (!isEnemyBoss && (!isTriggered || isFreezed)) {
        Rest();
        return true;
    }
    if (!isGrounded && !IsAttacking()) Pose(EnemyAnimaStates::Jump, "Jump");
    if (IsHurtOrStunned()) {
        if (checkDebugState) LogCountdowns();
        return true;
    }
    if (!target) SetState(RestingState());
    return !target;
}

bool Enemy::HoldWhileCovered() {
    const bool isCovered = IsPlaySuspended() || UIAuthManager::isVisible();
    anim->speed = isCovered ? 0 : 1;
    // Only Dynamic and Static are swapped, so a body that is Kinematic, as during a leap, stays as
    // it is.
    if (isCovered && rb->Type() == BodyType::Dynamic) rb->SetType(BodyType::Static);
    if (!isCovered && rb->Type() == BodyType::Static) rb->SetType(BodyType::Dynamic);
    return isCovered;
}

void Enemy::SenseGround() {
    isGrounded = Physics::CheckCircle(Position() + kFeet, kFeetRadius, LayerMask::Of({kDefaultLayer}));
}

bool Enemy::IsWorldWaiting() const {
    return !IsHeroFree() || Character::activeCharacter->isDead || IsSurvivalPaused() || pauseAction;
}

void Enemy::LogCountdowns() const {
    if (takeDamageTick > 0) Log::Info("{} damage tick {}", Owner().name, takeDamageTick);
    if (stunTime > 0) Log::Info("{} stun tick {}", Owner().name, stunTime);
}

Enemy::EnemyAnimaStates Enemy::RestingState() const {
    return isGrounded ? EnemyAnimaStates::Idle : EnemyAnimaStates::Jump;
}

void Enemy::Rest() {
    const char* animation = isGrounded ? "Idle" : "Jump";
    if (!IsAnimation(animation)) Pose(RestingState(), animation);
}

}  // namespace game
