/*
 * Carries a projectile along a set course each physics step and settles what it touches.
 * OnTriggerEnter sorts a contact into hero, obstacle or anything else; an obstacle goes on to
 * MeetObstacle and, if it is a bullet, to MeetBullet. Where this bullet ends itself it does so
 * through Release, whose `released` flag makes later steps and contacts return at once.
 */
#include "enemies/projectiles/directed_bullet.h"

#include "enemies/conditions.h"
#include "enemies/enemy.h"
#include "engine/physics/collider.h"
#include "hero/character.h"
#include "world/breakables/destructable.h"

namespace game {

using namespace engine;

namespace {

bool IsObstacle(Collider& other) {
    return IsTagged(other, kGroundTag) || IsTagged(other, kMonsterTag) || IsTagged(other, "SceneSourceboss");
}

}  // namespace

DESCRIBE(DirectedBullet, BASE(AbstractBullet), FIELDS(parent, dir, damage, lifeTime, oneShot, effPreff), STATE(speed));

void DirectedBullet::OnPhysicsStep() {
    if (released || !IsHeroFree()) return;
    Owner().Translate(dir * speed * Time::Delta());
    lifeTime -= Time::Delta();
    if (lifeTime <= 0) Pop();
}

void DirectedBullet::OnTriggerEnter(Collider& other) {
    if (released || !IsNewContact(other) || IsTagged(other, kItemTag)) return;
    if (const Ref<Character> hero = other.Get<Character>(); hero && parent != &hero->Owner()) {
        hero->CutHealth(Truncate(damage), true);
        EffectPush();
        if (oneShot) return Release();
    }
    if (IsObstacle(other) && !BelongsToHero()) return MeetObstacle(other.Owner());
    Pop();
}

// Returning without Release lets the bullet fly on, as it does past breakables and past ground
// that carries neither a bullet nor an Enemy.
void DirectedBullet::MeetObstacle(GameObject& obstacle) {
    if (FindBreakable(obstacle)) return;
    if (const Ref<AbstractBullet> bullet = obstacle.Get<AbstractBullet>()) return MeetBullet(*bullet);
    const Ref<Enemy> enemy = obstacle.Get<Enemy>();
    if (!enemy) return;
    EffectPush();
    enemy->TakeDamage(Truncate(damage));
    if (oneShot) Release();
}

// With `oneShot` set, each side of NPC priority goes: two NPC bullets end each other, while one of
// another priority survives the meeting.
void DirectedBullet::MeetBullet(AbstractBullet& other) {
    PushSmall();
    if (!oneShot) return;
    if (other.priority == BulletPriority::NPC) Character::DeleteObject(other.Owner());
    if (priority == BulletPriority::NPC) Release();
}

void DirectedBullet::PushSmall() {
    LeaveEffect(effPreff, kSmallEffect);
}

void DirectedBullet::EffectPush() {
    LeaveEffect(effPreff);
}

void DirectedBullet::Pop() {
    PushSmall();
    Release();
}

void DirectedBullet::Release() {
    released = true;
    Character::DeleteObject(Owner());
}

}  // namespace game
