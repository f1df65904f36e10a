/*
 * Checks how breakable objects take damage, show it, drop their loot and hurt what they fall on.
 * Each case opens the yard, spawns objects from short YAML that overrides a template, and applies
 * blows by the hero's keys, by direct calls, by splash or by a shot. The effects are then read
 * from the object, the preferences, the level info and the counts of live objects.
 */
#include "enemies/projectiles/targeted_bullet.h"
#include "engine/render/sprite.h"
#include "interface/results/level_info.h"
#include "level_test.h"
#include "world/breakables/destructable.h"

namespace game {
namespace {
using namespace engine;

class BreakableTest : public LevelTest {
protected:
    // Two frames pass before the reference is returned, so the component has had its first updates
    // when a test starts to hit it.
    Ref<Destructable> Add(const std::string& yaml, Vec2 position) {
        const auto breakable = Spawn(yaml, position)->Get<Destructable>();
        RunFrames(2);
        return breakable;
    }
};

TEST_F(BreakableTest, EachKindFallsToTheHerosFists) {
    Run("wait 1.5\n call CharChoice.SetChar 0");
    OpenYard();
    for (const std::string kind : {"crate", "barrel", "urn", "chest", "secret_wall"}) {
        SCOPED_TRACE(kind);
        // The template's own offset is added, so that each kind stands at its proper height, two
        // units to the right of the hero.
        FindTemplate(kind).CreateAt(Hero().Position() + FindTemplate(kind)->LocalPosition() + Vec2(2, 0));
        // Half a second of walking brings the fists into reach, and the blows go on until nothing
        // breakable is left.
        Run("key down D\n wait 0.5\n key up D\n key down J\n until Destructable.count == 0 6\n key up J\n wait 1");
    }
}

TEST_F(BreakableTest, ShowsTheStageOfItsHealth) {
    OpenYard();
    const auto breakable = Add(
        "{extends: crate, Destructable: {health: 10, hullStages: [world/urn, world/chest, world/barrel, world/crate]}}",
        {5, 0.5f});
    // The row runs from health 10 down to 1 and fits health * 4 / 10, rounded down and held at 3:
    // 7 gives 2.8 and so stage 2, and 3 gives 1.2 and so stage 1. The last picture is checked
    // before the tenth blow kills.
    for (const int stage : {3, 3, 3, 2, 2, 2, 1, 1, 0, 0}) {
        EXPECT_EQ(breakable->spriteRenderer->picture, breakable->hullStages[stage]) << "at " << breakable->curHealth;
        breakable->DamageObject(1);
    }
    EXPECT_TRUE(breakable->dead);
}

TEST_F(BreakableTest, FurtherBlowsBringNoMoreLootOrSecrets) {
    OpenYard();
    UILevelInfo::levelInfo->secretsCount = 5;
    Add("{extends: chest, Destructable: {secretPreffsID: Hoard}}", {9, 0.5f});
    const auto outOfReach = Add("extends: crate", {13, 0.5f});
    // A radius of 2 around x = 8 reaches the chest at 9 but not the crate at 13. The first blow is
    // already deadly, and the other two must add nothing.
    for (int blow = 0; blow < 3; ++blow) Destructable::TakeDamageSplash(99, {8, 0.5f}, 2);
    Run("wait 1\n expect OneCoin.count == 6\n expect pref:Hoard == 1");
    EXPECT_EQ(UILevelInfo::levelInfo->characterSecrets, 1);
    // The search covers the whole yard, so finding the crate alone shows that the broken chest is
    // no longer listed.
    EXPECT_THAT(Destructable::GetAtPoint({}, 100), testing::ElementsAre(outOfReach));
}

TEST_F(BreakableTest, ASecretWallsGlimmerGoesWithItAndNeverComesBackOnceFound) {
    OpenYard();
    // Wall and glimmer share the key Nook: breaking the wall sets it, and the glimmer goes by it.
    const std::string wall =
        "{extends: secret_wall, Destructable: {secretPreffsID: Nook}, children: {Glimmer: {extends: secret_glimmer, "
        "at: [0, -1], DestoyByPreffs: {prefLink: Nook}}}}";
    Add(wall, {9, 0});
    Run("wait 1.5\n expect EffectsSpawner.count == 1");
    for (int blow = 0; blow < 3; ++blow) Destructable::TakeDamageSplash(99, {9, 0.5f}, 2);
    Run("wait 1\n expect pref:Nook == 1\n expect EffectsSpawner.count == 0");

    // Once the secret is known, another wall with its key never twinkles at all.
    Add(wall, {14, 0});
    // The wall itself still stands, as the count of 1 shows; just its glimmer is missing.
    Run("wait 0.5\n expect Destructable.count == 1\n expect EffectsSpawner.count == 0");
}

TEST_F(BreakableTest, ItHurtsAnEnemyOnlyWhenItFallsFast) {
    OpenYard();
    Run("spawn enemy_fighter 40 0.8\n wait 0.5");
    const float health = Number("Enemy.health");
    const std::string crate = "{extends: crate, Destructable: {velocityDamage: 2}}";
    // The crate starts a little above the enemy and is removed after 0.15 seconds, before it can
    // gather speed.
    Add(crate, {Number("Enemy.x"), 1.9f})->Owner().Destroy(0.15f);
    Wait(0.5f);
    EXPECT_EQ(Number("Enemy.health"), health);

    Add(crate, {Number("Enemy.x"), 5});
    Wait(1);
    // The value of velocityDamage is the health taken, not a speed: the long fall costs exactly 2.
    EXPECT_EQ(Number("Enemy.health"), health - 2);
}

TEST_F(BreakableTest, OnlyTheHerosOwnShotBreaksItOutright) {
    OpenYard();
    const auto crate = Add("{extends: crate, Destructable: {health: 50}}", {5, 0.5f});
    // A shot without speed stays where it is put, overlapping the crate, so the two spawns differ
    // just in their owner.
    const std::string shot = "{extends: bullet, Body: {type: Kinematic}, TargetedBullet: {speed: 0}}";
    Spawn(shot, {5, 0.7f});
    Wait(0.1f);
    EXPECT_FALSE(crate->dead);

    // The owner is set before the next frame runs, so it is known when the shot touches. The crate
    // then dies at once, despite its health of 50.
    Spawn(shot, {5, 0.7f})->Get<TargetedBullet>()->parent = Hero().Owner();
    Wait(0.1f);
    EXPECT_TRUE(crate->dead);
}

}  // namespace
}  // namespace game
