/*
 * Flies a rocket to a point or after a target and blows it up on arrival, on contact or when its
 * time runs out. StartRocket has to come first, because physics steps do nothing until it sets
 * `init`. Each step counts down, steers, moves and then measures the distance left; reaching the
 * plain point only switches the rocket to homing. Explode clears `init` and sets `hasExploded`,
 * which silences later steps and contacts.
 */
#include "enemies/projectiles/rocket_bullet.h"

#include "enemies/conditions.h"
#include "enemies/enemy.h"
#include "engine/physics/physics.h"
#include "hero/character.h"

namespace game {

using namespace engine;

namespace {

constexpr float kLookAhead = 1;
constexpr float kAimHeight = 0.5f;
/// It steers for a point this far above its aim, which keeps it off the floor.
constexpr float kLift = 1;
constexpr float kArrivalHeight = 0.25f;
constexpr float kArrivalDistance = 1;
constexpr float kPercent = 100;

}  // namespace

DESCRIBE(RocketBullet, BASE(AbstractBullet), FIELDS(damage, flySpeed, rotSpeed, multiSpeed, effect),
         STATE(targetObject, lifeTime, init));

void RocketBullet::StartRocket(Vec2 point, Ref<GameObject> prey, float seconds, bool homesAtOnce) {
    targetPoint = point;
    target = prey;
    lifeTime = seconds;
    targetObject = homesAtOnce;
    init = true;
}

void RocketBullet::ShotLayer() {
    Owner().SetLayer(Enemy::kLayer);
}

void RocketBullet::OnPhysicsStep() {
    if (!init || !IsHeroFree() || IsPlaySuspended()) return;
    lifeTime -= Time::Delta();
    // Has to come before Steer and the arrival test, since Destination dereferences `target` while
    // homing.
    if (targetObject && !target) {
        Log::Info("a rocket's target is gone");
        return Explode();
    }
    if (lifeTime <= 0) return Explode();

    Steer();
    Owner().Translate(kUp * flySpeed * Time::Delta());

    if (Distance(Position(), Destination(kArrivalHeight)) >= kArrivalDistance) return;
    if (targetObject) return ExplodeOnHero();
    targetObject = true;
}

Vec2 RocketBullet::Destination(float heightOnTarget) const {
    return targetObject ? target->Position() + kUp * heightOnTarget : targetPoint;
}

bool RocketBullet::SeesGroundAhead() {
    const Hit ahead = Physics::Raycast(Position(), Owner().Up(), kLookAhead, kAllLayers, &Owner());
    ShotLayer();
    return IsTagged(ahead.collider, kGroundTag);
}

void RocketBullet::Steer() {
    // A share of the way per physics step, not per second: 4 percent gives 0.04, and a
    // `multiSpeed` of 2 doubles it to 0.08 with ground ahead.
    const float turn = (SeesGroundAhead() ? multiSpeed : 1) * rotSpeed / kPercent;
    const Vec2 course = (Destination(kAimHeight) + kUp * kLift - Position()).Normalized();
    Owner().SetUp(Lerp(Owner().Up(), course, turn));
}

void RocketBullet::OnTriggerEnter(Collider& other) {
    if (hasExploded) return;
    if (const Ref<Character> hero = other.Get<Character>()) {
        if (!hero->isDead) ExplodeOnHero();
        // A dead hero is passed through without an explosion.
        return;
    }
    if (IsParriedBy(other) || other.Get<AbstractBullet>()) Explode();
}

void RocketBullet::Explode() {
    hasExploded = true;
    init = false;
    if (const Ref<GameObject> explosion = effect.CreateAt(Position())) explosion->SetUp(-Owner().Up());
    Owner().Destroy();
}

void RocketBullet::ExplodeOnHero() {
    Explode();
    Character::activeCharacter->CutHealth(damage, true);
}

}  // namespace game
