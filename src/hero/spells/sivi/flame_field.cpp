/*
 * Scatters marks at random along a strip, each of which counts down, frees the projectile it
 * carries and destroys itself. Damage is handed down from the spawner to the mark, and from the
 * mark to its flame on release. Both countdowns stand still while the active character is locked.
 */
#include "hero/spells/sivi/flame_field.h"

#include "enemies/projectiles/targeted_bullet.h"
#include "hero/character.h"

namespace game {

using namespace engine;

DESCRIBE(AfterTimeSpawn, FIELDS(time, damage, bullet, effect));
DESCRIBE(SiviFlamesSpawner, FIELDS(flameBullet, lifeTime, spawnTime, xOffset, minOffset, damage));

namespace {

/// After this many points that were too close, the last one will do.
constexpr int kMaxDraws = 16;

}  // namespace

void AfterTimeSpawn::OnCreate() {
    effect.CreateAt(Position());
}

void AfterTimeSpawn::OnFrame() {
    if (Character::IsActiveLocked()) return;
    time -= Time::Delta();
    if (time > 0) return;
    if (bullet) Release();
    Owner().Destroy();
}

// The position is zeroed while the flame is still a child, which puts it on the mark. It is
// detached before OnFrame destroys that mark.
void AfterTimeSpawn::Release() const {
    bullet->damage = static_cast<float>(damage);
    GameObject& flame = bullet->Owner();
    flame.SetLocalPosition({});
    flame.SetParent(nullptr);
    flame.SetUp(kUp);
    flame.SetActive(true);
}

void SiviFlamesSpawner::OnCreate() {
    Owner().Destroy(lifeTime);
}

// The delay starts at zero, so the first mark appears on the first unlocked frame.
void SiviFlamesSpawner::OnFrame() {
    if (Character::IsActiveLocked()) return;
    spawnDelay -= Time::Delta();
    if (spawnDelay > 0) return;
    spawnDelay = spawnTime;
    lastPoint = DrawFlamePoint();
    flameBullet.CreateAt(lastPoint)->damage = damage;
}

// With xOffset 5 and the last flame at the centre, a minOffset of 6 can never be met, and the cap
// on draws is what ends the search.
Vec2 SiviFlamesSpawner::DrawFlamePoint() const {
    Vec2 point;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        point = Position() + kRight * Random::Range(-xOffset, xOffset);
        if (Distance(point, lastPoint) >= minOffset) break;
    }
    return point;
}

}  // namespace game
