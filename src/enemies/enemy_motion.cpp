/*
 * Turns and moves an enemy by where its target stands and what lies ahead. Approach idles near the
 * hero, otherwise asks IsNearGround for a path and lets Advance walk, jump or wait accordingly.
 * Walking sets the position directly, a jump sets the velocity, and both scale with the running
 * buffs.
 */
#include <cmath>

#include "enemies/conditions.h"
#include "enemies/enemy.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "hero/character.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 kAnkles{0, -0.65f};
constexpr float kProbeLength = 2;
// Measured from the enemy's position to a point at ankle height: a wall 0.9 ahead is 1.11 away and
// counts, one 1 ahead is 1.19 away and does not.
constexpr float kWallReach = 1.15f;
constexpr float kSameSpot = 1;
constexpr int kRetriesAtOneWall = 2;

}  // namespace

float Enemy::DistanceToTarget() const {
    return Distance(target->Position(), Position());
}

float Enemy::GapToTarget() const {
    return std::abs(target->Position().x - Position().x);
}

void Enemy::FaceToTarget() {
    // facedRight is true when the target has the smaller x: at x 5 with the target at 3 it is set.
    if (!isDead && target) sp->flipX = facedRight = target->Position().x < Position().x;
}

void Enemy::FaceToDirection(Vec2 dir) {
    // dir is a point in the world here, not a direction.
    if (!isDead) sp->flipX = facedRight = dir.x <= Position().x;
}

void Enemy::Walk(Vec2 dir) {
    if (isDead) return;
    SetState(isGrounded ? EnemyAnimaStates::Walk : EnemyAnimaStates::Jump);
    // The step that switches the animation does not move the enemy yet.
    if (!IsAnimation("Walk") && !IsAnimation("Jump")) return SetAnimation("Walk");
    const float stride = speed * GetBuffValue(EnemyBuffs::MotionSpeed) * Time::Delta();
    SetPosition(MoveTowards(Position(), Position() + dir, stride));
}

void Enemy::Jump(Vec2 /*dir*/) {
    if (isDead || !isGrounded) return;
    Pose(EnemyAnimaStates::Jump, "Jump");
    rb->SetVelocity({rb->Velocity().x, Owner().Up().y * jumpForce * GetBuffValue(EnemyBuffs::JumpSpeed)});
}

Hit Enemy::Look(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    // It sees past itself as a ray sees past the layer that it ignores. Only a look that asks for that layer too
    // meets its own body.
    const bool seesItself = mask.Has(kIgnoreRaysLayer);
    return Physics::Raycast(origin, direction, length, mask, seesItself ? nullptr : &Owner());
}

Enemy::Path Enemy::IsNearGround(Vec2 side) {
    const Ref<Character> hero = Character::activeCharacter;
    if (!hero || hero->isDead) return Path::NoHero;
    const Hit hit = Look(Position() + kAnkles, side, kProbeLength, LayerMask::Of({kDefaultLayer}));
    if (hero->Owner().Parent()) return Path::NoHero;  // He rides a platform, where nobody can follow.
    if (!IsTagged(hit.collider, kGroundTag) || Distance(hit.point, Position()) > kWallReach) return Path::Free;

    // At a new spot the count starts at 0. Nearby, the second look makes it 1 and still answers
    // Wall, and the third makes it 2 and answers Stuck.
    if (Distance(Position(), samePosJumps) < kSameSpot) {
        ++samePosJumpsLimiter;
    } else {
        samePosJumps = Position();
        samePosJumpsLimiter = 0;
    }
    if (samePosJumpsLimiter < kRetriesAtOneWall) return Path::Wall;
    SetState(RestingState());
    Rest();
    return Path::Stuck;
}

void Enemy::Advance(Path path) {
    switch (path) {
        case Path::Free: return Walk(Forward());
        case Path::Wall: return Jump(Forward());
        case Path::NoHero: return SetState(EnemyAnimaStates::Idle);
        // IsNearGround has already put it to rest.
        case Path::Stuck: return;
    }
}

void Enemy::Approach(float gap) {
    if (GapToTarget() < gap) return SetStateIfGrounded(EnemyAnimaStates::Idle);
    Advance(IsNearGround(Forward()));
}

}  // namespace game
