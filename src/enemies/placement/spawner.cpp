/*
 * Runs a separate countdown for each line of spawnInfo and creates its enemy, object and effect
 * when that is due. If there is a caster, it is first turned to the spot and animated, once per
 * spawn, with preSpawnStart as the latch. The latch is cleared only after Spawn().
 */
#include "enemies/placement/spawner.h"

#include "bosses/summon.h"
#include "enemies/conditions.h"
#include "enemies/enemy.h"
#include "engine/render/sprite.h"

namespace game {

using namespace engine;

namespace {

/// Summoned enemies take turns through this many orders, so that they never climb over the hero.
constexpr int kSummonOrders = 9;

}  // namespace

DESCRIBE(EnemyToSpawner::EnemySpawnerInfo,
         FIELDS(title, enemyPrefab, otherObject, point, lifeTime, effect, spawnTime, spawnDelay, anim, preSpawnAnim));
DESCRIBE(EnemyToSpawner, FIELDS(enemyToSpawner, spawnInfo), STATICS(totalEnemyCurrentLayer));
DESCRIBE(AIEnemySpawner);

bool EnemyToSpawner::EnemySpawnerInfo::Tick() {
    spawnDelay -= Time::kPhysicsStep;
    if (spawnDelay > 0) return false;
    // The first spawn comes after spawnDelay, the later ones spawnTime apart. A delay of 0 is due
    // in the very first step.
    spawnDelay = spawnTime;
    return true;
}

void EnemyToSpawner::OnPhysicsStep() {
    // Returning here also stops the countdowns, so a line resumes with the time it had left.
    if (IsPlayHeld() || (enemyToSpawner && (enemyToSpawner->isDead || !enemyToSpawner->CanSpawnEnemy()))) return;
    for (EnemySpawnerInfo& line : spawnInfo) {
        if (!line.point) line.point = Owner();
        if (enemyToSpawner && line.PrespawnAnim() && !line.preSpawnStart) Announce(line);
        if (!line.Tick()) continue;
        Spawn(line);
        line.preSpawnStart = false;
    }
}

void EnemyToSpawner::Announce(EnemySpawnerInfo& line) const {
    if (!line.anim.empty()) enemyToSpawner->SetAnimation(line.anim);
    enemyToSpawner->FaceToDirection(line.point->Position());
    line.preSpawnStart = true;
}

void EnemyToSpawner::Spawn(const EnemySpawnerInfo& line) {
    const Vec2 place = line.point->Position();
    line.effect.CreateAt(place);
    const Ref<Enemy> enemy = line.enemyPrefab.CreateAt(place);
    const Ref<GameObject> other = line.otherObject.CreateAt(place);
    // Without a life time the spawn is permanent, and an enemy keeps its drawing order.
    if (line.lifeTime <= 0) return;

    if (enemy) {
        AISummon::Mark(enemy->Owner(), line.lifeTime, line.effect);
        // The counter is shared by all spawners. It adds 0 to 8, and the tenth enemy starts at 0
        // again.
        enemy->sp->order += totalEnemyCurrentLayer++ % kSummonOrders;
    }
    if (other) other->Destroy(line.lifeTime);
}

}  // namespace game
