/*
 * Drives the objects that surround Brisel in her fight: the wave, the columns of shots, the roots
 * and two helpers tied to her. The wave locks the hero as it starts, waits, rolls left until it
 * has passed him, then carries him along. Whatever it did to him, the lock and the static body, it
 * has to undo before it destroys itself. Objects that depend on Brisel look at the static
 * bossBrisel, and an empty reference means that she is gone.
 */
#include "bosses/brisel/attacks.h"

#include "bosses/brisel/brisel.h"
#include "bosses/damage_trigger.h"
#include "enemies/conditions.h"
#include "enemies/projectiles/targeted_bullet.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "hero/character.h"

namespace game {

using namespace engine;

namespace {

constexpr float kWaveSpeed = 10;
// Added to the place he had relative to the wave when caught, so he rides two thirds of a unit
// further left.
constexpr Vec2 kHeroOnCrest{-2.0f / 3, 0};
/// Where in the world the wave shrinks, shrinks again, and ends.
constexpr float kWaveFallsAt = 140;
constexpr float kWaveFadesAt = 130;
constexpr float kWaveEndsAt = 125;
constexpr Vec2 kUnderRift{0, -1.0f / 3};

}  // namespace

DESCRIBE(BriselKnocback, FIELDS(sr, conditions, delayToStart), STATE(overlapCharacter));

void BriselKnocback::OnStart() {
    Character& hero = *Character::activeCharacter;
    SetPosition({Position().x, hero.Position().y});
    hero.LockPlayer(true);
}

void BriselKnocback::OnPhysicsStep() {
    if (IsPlaySuspended() || !Character::activeCharacter) return;
    Character& hero = *Character::activeCharacter;
    if (!hero.lockPlayer) hero.LockPlayer(true);  // A window that closes lets him go, and so does a new dialogue.
    // Sharing the hero's height makes the distance measured in Chase purely horizontal.
    SetPosition({Position().x, hero.Position().y});
    delayToStart -= Time::Delta();
    if (delayToStart > 0) return;
    overlapCharacter ? Carry(hero) : Chase(hero);
}

void BriselKnocback::Roll() {
    Owner().Translate(kLeft * kWaveSpeed * Time::Delta());
}

/// It has caught the hero when it starts to draw away from him again.
void BriselKnocback::Chase(Character& hero) {
    sr->picture = conditions.at(0);
    const float distance = Distance(Position(), hero.Position());
    // The first step passes because lastDistance starts at the largest float. If steps of 0.2 give
    // distances of 0.3, 0.1, 0.1 and 0.3, the equal one still rolls on and the last one catches
    // him.
    if (distance <= lastDistance) {
        lastDistance = distance;
        return Roll();
    }
    overlapCharacter = true;
    offset = Position() - hero.Position();
    // A static body is not moved by gravity or pushes, so Carry alone decides where he is.
    hero.physics->SetType(BodyType::Static);
}

void BriselKnocback::Carry(Character& hero) {
    Roll();
    const float x = Position().x;
    // Brisel's end also ends the ride, wherever the wave is, so the hero is not left locked.
    if (x >= kWaveEndsAt && BossBrisel::bossBrisel) {
        hero.SetPosition(Position() - offset + kHeroOnCrest);
        // At x 150 it shows the first picture, at 135 the second and at 127 the third. Exactly 140
        // already counts as the second, and 130 as the third.
        sr->picture = conditions.at(x > kWaveFallsAt ? 0 : x > kWaveFadesAt ? 1 : 2);
        return;
    }
    hero.LockPlayer(false);
    hero.physics->SetType(BodyType::Dynamic);
    SetEnabled(false);  // The frame may have more steps before the object goes.
    Owner().Destroy();
}

DESCRIBE(BriselBlast, FIELDS(damage, blastCount, timeToInvoke, delayToInvoke, bulletPreff));

void BriselBlast::OnPhysicsStep() {
    if (IsPlaySuspended()) return;
    delayToInvoke -= Time::Delta();
    if (delayToInvoke > 0) return;
    delayToInvoke = timeToInvoke;
    bulletPreff.CreateAt(Position() + kUnderRift)->damage = static_cast<float>(damage);
    // The count drops after the shot, so a blastCount of 3 fires three times, and a count of 0
    // still fires once.
    if (--blastCount <= 0) Owner().Destroy();
}

DESCRIBE(BriselRootAttack, FIELDS(trigger));

void BriselRootAttack::SetDamage(int damage) {
    trigger->damage = damage;
}

DESCRIBE(BriselColliderHandler, FIELDS(handlerCollider));

void BriselColliderHandler::OnEnable() {
    // The pairs are set up when this is enabled, from the colliders that Brisel has at that
    // moment.
    if (!BossBrisel::bossBrisel) return;
    for (const Ref<Collider>& collider : BossBrisel::bossBrisel->Owner().GetAll<Collider>()) {
        Physics::IgnoreCollision(*handlerCollider, *collider);
    }
}

DESCRIBE(BossBriselHandler);

void BossBriselHandler::OnPhysicsStep() {
    if (!BossBrisel::bossBrisel) Owner().Destroy();
}

}  // namespace game
