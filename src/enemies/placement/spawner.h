#pragma once

#include <string>
#include <vector>

#include "engine/core.h"

namespace game {

class Enemy;

/// Creates enemies and other objects, each line of them to its own rhythm.
class EnemyToSpawner : public engine::Component {
public:
    struct EnemySpawnerInfo {
        std::string title;
        engine::TemplateOf<Enemy> enemyPrefab;
        engine::Template otherObject;
        /// Where they appear; at the spawner unless given.
        engine::Ref<engine::GameObject> point;
        /// Above zero, what is created goes again after this long, and an enemy leaves no loot.
        float lifeTime = -1;
        /// Shown as they come, and as a summoned enemy goes.
        engine::Template effect;
        float spawnTime = 10;
        /// Seconds until the next spawn.
        float spawnDelay = 0;
        /// The animator state that the caster plays, starting `preSpawnAnim` seconds ahead.
        std::string anim;
        float preSpawnAnim = 0;
        bool preSpawnStart = false;

        bool PrespawnAnim() const { return spawnDelay <= preSpawnAnim; }
        /// Counts one physics step, and says whether a spawn is due.
        bool Tick();
    };

    /// Lifts each summoned enemy above the ones before it.
    static inline int totalEnemyCurrentLayer = 0;

    /// The enemy that casts the spawns, if any. Nothing comes while it cannot cast.
    engine::Ref<Enemy> enemyToSpawner;
    std::vector<EnemySpawnerInfo> spawnInfo;

private:
    void OnPhysicsStep() override;

    void Announce(EnemySpawnerInfo& line) const;
    static void Spawn(const EnemySpawnerInfo& line);
};

/// Marks a place where enemies enter.
class AIEnemySpawner : public engine::Component {};

}  // namespace game
