/*
 * Shots and rockets are spawned at chosen places along the x axis, and the tests check whom they
 * hurt, for how much, and what makes them vanish. A typical test builds a scene with the fixture's
 * helpers, lets game time pass with Wait or Within, and then reads the harm: HarmDone for the
 * hero, Wounds for an enemy. A Ref turns false once its object is destroyed, so EXPECT_FALSE on a
 * shot means that it has ended. Positions matter throughout, since they decide what a shot meets
 * first on its way.
 */
#include "enemies/enemy_test.h"
#include "enemies/projectiles/directed_bullet.h"
#include "enemies/projectiles/rocket_bullet.h"
#include "enemies/projectiles/turret.h"
#include "world/breakables/destructable.h"

using namespace engine;
using namespace game;

namespace {

class Projectiles : public EnemyTest {
protected:
    // A shot flies along its object's up axis, so aiming means turning that axis; kLeft sends a
    // shot from a positive x towards the hero.
    template <class T = TargetedBullet>
    static Ref<T> Fire(float x, Vec2 direction, const std::string& name = "bullet_bolt") {
        const Ref<T> shot = Spawn<T>(name, x, 0.9f);
        shot->Owner().SetUp(direction);
        return shot;
    }

    // The shot that Fire gives hurts the hero and spares enemies. These three fields together turn
    // that round, and they are set before the first frame in which it flies.
    static Ref<TargetedBullet> FireAsHero() {
        const Ref<TargetedBullet> shot = Fire(0, kRight);
        shot->parent = Hero().Owner();
        shot->priority = BulletPriority::HERO;
        shot->ignoreNPC = false;
        return shot;
    }

    // The rocket starts upwards, so a caller that wants another course turns it after this call.
    // With homes false, its targetObject stays empty until it has been to the point.
    static Ref<RocketBullet> Launch(float x, Vec2 point, bool homes) {
        const Ref<RocketBullet> rocket = Fire<RocketBullet>(x, kUp, "homing_bird");
        rocket->damage = 9;
        rocket->StartRocket(point, Hero().Owner(), 8, homes);
        return rocket;
    }

    // Measures against full health, so it is the sum of all hits so far. The enemy must still
    // exist when this is called.
    static int Wounds(const Ref<Enemy>& enemy) { return enemy->maxHealth - enemy->health; }
};

TEST_F(Projectiles, AnEnemyBulletPassesItsSideAndHurtsTheHeroOnce) {
    const Ref<Enemy> ally = SpawnAsleep("enemy_hesta", 3);
    const Ref<TargetedBullet> shot = Fire(6, kLeft);
    // Harm drops the fraction instead of rounding: 7.9 takes 7, not 8.
    shot->damage = 7.9f;
    Wait(1.5f);
    EXPECT_FALSE(shot);
    EXPECT_EQ(HarmDone(), 7);
    EXPECT_EQ(Wounds(ally), 0);
}

TEST_F(Projectiles, AShieldTurnsABulletAgainstItsShooter) {
    RaiseShield();
    const Ref<Enemy> gunner = Spawn("enemy_umbo", 4);
    // Within returns as soon as the condition holds, so the 7 below is the harm of a single
    // returned bullet.
    ASSERT_TRUE(Within(2, [&] { return Wounds(gunner) > 0; }));
    EXPECT_EQ(Wounds(gunner), 7);
    EXPECT_EQ(HarmDone(), 0);

    // The shield is still up; only the added component lets this shot through, which takes
    // HarmDone from 0 to 7.
    Fire(2, kLeft)->Owner().Add<IgnoreShield>();
    Wait(0.4f);
    EXPECT_EQ(HarmDone(), 7);
}

TEST_F(Projectiles, ALinkedBulletThatWasTurnedBackFollowsTheNextOneIn) {
    RaiseShield();
    const auto fireLinked = [](float x) {
        const Ref<TargetedBullet> shot = Fire(x, kLeft);
        // The trigger refers to the very shot that carries it, so that is the one that reacts when
        // another bullet arrives.
        shot->Owner().Add<BulletTriggerBullet>()->bullet = shot;
        return shot;
    };
    const Ref<TargetedBullet> first = fireLinked(2);
    fireLinked(8);
    // The shot from 2 has met the shield and flies right, while the one from 8 is still on its way
    // in. When they meet, the first turns left again.
    ASSERT_TRUE(Within(0.3f, [&] { return first->Owner().Up().x > 0; }));
    EXPECT_TRUE(Within(0.5f, [&] { return first->Owner().Up().x < 0; }));
    // The turn happened out in the open between the two bullets, not at the hero.
    EXPECT_GT(first->Position().x, 3);
}

TEST_F(Projectiles, APiercingBulletHitsEachEnemyOnceAndStopsAtABoss) {
    const Ref<Enemy> row[] = {SpawnAsleep("enemy_hesta", 2), SpawnAsleep("enemy_hesta", 4),
                              SpawnAsleep("enemy_hesta", 6), SpawnAsleep("enemy_hesta", 8)};
    row[2]->isEnemyBoss = true;
    const Ref<TargetedBullet> shot = FireAsHero();
    // The shot now goes on after a hit. The boss, third in the row, takes its 7 like the others
    // but ends the shot, which is why the fourth enemy keeps full health.
    shot->oneShot = false;
    shot->stunAddition = true;
    Wait(1.5f);
    EXPECT_THAT((std::vector{Wounds(row[0]), Wounds(row[1]), Wounds(row[2]), Wounds(row[3])}),
                testing::ElementsAre(7, 7, 7, 0));
    EXPECT_GT(row[0]->stunTime, 0);
    EXPECT_EQ(HarmDone(), 0);
}

TEST_F(Projectiles, WhatEndsABullet) {
    // The cases lie about 20 units apart, so within 0.6 seconds no shot strays into another case.
    BuildWall(21, 3);
    Spawn<Component>("bullet_screen", 42, 0);
    const Ref<TargetedBullet> walled = Fire(18, kRight);
    const Ref<TargetedBullet> young = Fire(20, kRight);
    // Unlike its neighbour from 18, this shot passes the wall at 21, because it ignores ground for
    // its first second.
    young->ignoreGroundDelay = 1;
    const Ref<TargetedBullet> screened = Fire(40, kRight);
    const Ref<TargetedBullet> popped = Fire(60, kRight);
    popped->ignoreBullets = false;
    const Ref<TargetedBullet> killed = Fire(80, kRight);
    Fire(63, kLeft);
    // Here the killer's flag does the work: the shot from 80 keeps its own ignoreBullets as
    // spawned, whereas the one from 60 had to clear it to be ended by a plain bullet.
    Fire(83, kLeft)->isBulletKiller = true;
    Wait(0.6f);
    EXPECT_FALSE(walled || screened || popped || killed);
    ASSERT_TRUE(young);

    Run("key tap Escape");
    const Vec2 place = young->Position();
    // If a shot aged under pause, this one would be gone by now: it ends within 0.6 + 2.8 = 3.4
    // seconds of play, and 0.6 + 3 is more than that.
    Wait(3);
    EXPECT_EQ(young->Position(), place);
    Run("key tap Escape\n wait 2.8");
    EXPECT_FALSE(young);
}

TEST_F(Projectiles, ARocketVisitsItsPointThenHomesAndHurtsOnce) {
    const Ref<RocketBullet> rocket = Launch(6, {7, 8}, false);
    ASSERT_TRUE(Within(3, [&] { return rocket->targetObject; }));
    // The target was set only up near the point at height 8, not on the way there.
    EXPECT_GT(rocket->Position().y, 6.9f);
    ASSERT_TRUE(Within(5, [&] { return !rocket; }));
    EXPECT_EQ(HarmDone(), 9);
}

TEST_F(Projectiles, ARocketBurstsOnAShield) {
    RaiseShield();
    const Ref<RocketBullet> rocket = Launch(3, {}, true);
    // Turned towards the hero, so that it meets the shield head on instead of climbing first.
    rocket->Owner().SetUp(kLeft);
    ASSERT_TRUE(Within(1, [&] { return !rocket; }));
    EXPECT_EQ(HarmDone(), 0);
}

TEST_F(Projectiles, ARocketFliesThroughWallsAndEnemies) {
    BuildWall(3, 3);
    const Ref<Enemy> ally = SpawnAsleep("enemy_hesta", 5);
    // From 8, both the enemy at 5 and the wall at 3 stand between the rocket and the hero.
    const Ref<RocketBullet> rocket = Launch(8, {}, true);
    rocket->Owner().SetUp(kLeft);
    ASSERT_TRUE(Within(3, [&] { return !rocket; }));
    EXPECT_EQ(HarmDone(), 9);
    EXPECT_EQ(Wounds(ally), 0);
}

TEST_F(Projectiles, AnEnemysDirectedBulletPassesThroughABreakable) {
    const Ref<Destructable> crate = Spawn<Destructable>("crate", 3, 0.5f);
    Wait(0.2f);
    const int intact = crate->health;
    Fire<DirectedBullet>(6, kLeft, "directed_rocket");
    Wait(1);
    EXPECT_EQ(HarmDone(), 10);
    // Reading the health of a destroyed crate would follow an empty reference, so the test stops
    // here if it broke.
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->health, intact);
}

TEST_F(Projectiles, ADirectedBulletHurtsWhomeverItMeetsFirst) {
    const Ref<Enemy> enemy = SpawnAsleep("enemy_hesta", 8);
    const Ref<DirectedBullet> atHero = Fire<DirectedBullet>(4, kLeft, "directed_rocket");
    // Even with oneShot off, the shot is expected to be gone after it hits the hero.
    atHero->oneShot = false;
    const Ref<DirectedBullet> atEnemy = Fire<DirectedBullet>(5, kRight, "directed_rocket");
    Wait(1);
    EXPECT_FALSE(atHero || atEnemy);
    EXPECT_EQ(HarmDone(), 10);
    EXPECT_EQ(Wounds(enemy), 10);
}

TEST_F(Projectiles, ATurretFiresWhileTheHeroIsNear) {
    Spawn<BulletRepeater>("turret_left", 20, 0.5f);
    // The hero is 20 units from the turret here and 5 after the move. Five seconds at that
    // distance bring three hits of 7, so 21 in all.
    Run("wait 1\n expect TargetedBullet.count == 0");
    Hero().SetPosition({15, 0});
    Wait(5);
    EXPECT_EQ(HarmDone(), 3 * 7);
}

}  // namespace
