/*
 * Tests what decides when and where enemies act: wake sensors and their zones, patrol points, and
 * timed spawners. The hero is moved or a command is run, a few frames pass, and the enemy's flags,
 * target or count are compared. Sensor tests use Spawn, since SpawnAsleep switches the sensor off.
 */
#include "enemies/enemy_test.h"
#include "enemies/placement/patrol.h"
#include "enemies/placement/spawner.h"
#include "enemies/placement/wake_zones.h"

using namespace engine;
using namespace game;

namespace {

using EnemyPlacement = EnemyTest;

TEST_F(EnemyPlacement, ASensorWaitsForItsZoneAndHoldsItsEnemyOutOfRange) {
    const Ref<EnemyTriggerZone> zone = Spawn<EnemyTriggerZone>("wake_zone", 3, 2);
    const Ref<Enemy> enemy = Spawn("enemy_kelvarin_direct_shot", 8);
    enemy->Get<AITargetCatch>()->triggerZone = zone;
    Wait(0.2f);
    EXPECT_FALSE(enemy->isTriggered);

    Hero().SetPosition({2, 0});
    Wait(0.2f);
    EXPECT_TRUE(enemy->isTriggered && !enemy->isFreezed);
    // Out of range the enemy freezes, but the zone remembers that it was entered until CleanZones
    // resets it.
    Hero().SetPosition({-5, 0});
    Wait(0.2f);
    EXPECT_TRUE(enemy->isFreezed && zone->isTriggered);

    EnemyTriggerZone::CleanZones();
    EXPECT_FALSE(zone->isTriggered);
}

TEST_F(EnemyPlacement, AMapCanLayAnAmbush) {
    OpenLevel(R"(
legend:
  z: {extends: wake_zone, name: Ambush}
  h: {extends: enemy_hesta, AITargetCatch: {distance: 8, triggerZone: Ambush}}
map: |
  .h..P....z....
  ##############
)");
    // The enemy is three columns from the hero, well within its distance of 8, so only the zone he
    // has not reached holds it back.
    Run("expect Enemy.isTriggered == false\n expect Enemy.isGrounded == true");
    Run("key down D\n until Enemy.isTriggered == true 1");
}

TEST_F(EnemyPlacement, AFloorSensorIgnoresAHeroOnAnotherFloor) {
    BuildWall(4, 2);
    const Ref<Enemy> enemy = Spawn("floor_watcher", 4, 2 + kStanding);
    Wait(0.5f);
    EXPECT_FALSE(enemy->isTriggered);
    // The enemy stands two units up, so a jump has to bring the hero to its floor.
    Run("key down Space\n until Enemy.isTriggered == true 1");
}

TEST_F(EnemyPlacement, APatrolHandsOnItsPointsAsTheEnemyReachesThem) {
    for (const bool cycled : {true, false}) {
        const Ref<Enemy> enemy = SpawnAsleep("enemy_fighter", 20);
        const Ref<AIWaypoints> patrol = enemy->Owner().Add<AIWaypoints>();
        patrol->enemy = enemy;
        patrol->cycled = cycled;
        for (int i = 0; i < 3; ++i) {
            const Ref<GameObject> point = GameObject::Create(std::to_string(i), {25.0f + 5 * i, 0});
            point->SetParent(enemy->Owner());
            point->Add<AIWaypointCheck>()->ID = i;
            patrol->waypoints.push_back(point);
        }
        std::string route;
        for (int leg = 0; leg < 6; ++leg) {
            Wait(0.1f);
            route += enemy->target->name;
            // Placing the enemy on its target stands in for the walk. With cycled set the route
            // turns round at the last point, 0 1 2 1 0 1; otherwise it stays at 2.
            enemy->SetPosition({enemy->target->Position().x, kStanding});
        }
        EXPECT_EQ(route, cycled ? "012101" : "012222");
    }
}

TEST_F(EnemyPlacement, ASpawnerKeepsTimeOnlyInPlayAndItsSummonsExpire) {
    const Ref<EnemyToSpawner> spawner = Spawn<EnemyToSpawner>("enemy_spawner", 30);
    spawner->spawnInfo[0].lifeTime = 2;
    // Three seconds under the pause bring no enemy, though two seconds of play are enough
    // afterwards.
    Run("key tap Escape\n wait 3\n expect Enemy.count == 0\n key tap Escape");
    // With a lifetime of 2 the summon is alive after 1.8 seconds and gone after 2.2. The next one
    // comes between 6.7 and about 7.3 seconds after the first.
    Run("until Enemy.count == 1 2\n wait 1.8\n expect Enemy.count == 1\n wait 0.4\n expect Enemy.count == 0");
    Run("wait 4.5\n expect Enemy.count == 0\n until Enemy.count == 1 0.6");
}

}  // namespace
