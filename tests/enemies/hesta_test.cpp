/*
 * Tests the hesta enemies: their combos, shields, rushes, leaps and shockwaves. Timers such as
 * disableDelay, jumpCastDelay and shieldDelay are set by hand to bring on one attack or hold it
 * back, and Within then waits for the state that marks its phase. Harm is the hero's missing
 * health, so exact totals show which blows landed.
 */
#include <algorithm>
#include <utility>

#include "enemies/enemy_test.h"
#include "enemies/hesta/armoured.h"
#include "enemies/hesta/leaper.h"
#include "enemies/hesta/shield_bearer.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"

using namespace engine;
using namespace game;

namespace {

class Hesta : public EnemyTest {
protected:
    /// One that charges as soon as it is awake.
    template <class T>
    static Ref<T> SpawnCharging(const std::string& name, float x) {
        const Ref<T> hesta = Spawn<T>(name, x);
        hesta->disableDelay = 0;
        return hesta;
    }

    /// Each of the two bearers in turn, asleep and facing the hero with its shield just raised.
    void ForEachBearer(FunctionRef<void(Enemy&, FrontalShield&)> test) {
        // The hero is put back first because a test may have moved him behind the bearer.
        for (const char* name : {"enemy_hesta_tank", "enemy_hesta_disable"}) {
            SCOPED_TRACE(name);
            Hero().SetPosition({0, 0});
            const Ref<Enemy> bearer = SpawnAsleep(name, 3);
            // Without resistance, a hit that gets past the shield costs exactly its own number.
            bearer->damageResistance = 0;
            // This blow raises the shield and costs no health, which is why the tests can compare
            // with full health afterwards.
            bearer->TakeDamage(999);
            // Casting to a reference throws if the enemy has no FrontalShield, so a wrong template
            // fails here.
            test(*bearer, dynamic_cast<FrontalShield&>(*bearer));
        }
    }

    // Counts the waves present at this moment. They appear over a short time, so callers wait
    // after the landing before they compare the total.
    static int CountWaves() {
        return static_cast<int>(std::ranges::count(FindAll<Animator>(), "shockwave",
                                                   [](const Ref<Animator>& one) { return one->animation.Name(); }));
    }
};

TEST_F(Hesta, AFullComboStunsAndABrokenOneDoesNot) {
    Spawn("enemy_hesta", 1.5f);
    Wait(1.8f);
    // Three blows of 5 make a full combo, and the third one stuns.
    EXPECT_EQ(HarmDone(), 3 * 5);
    EXPECT_TRUE(Hero().isStunned());

    // The fourth blow opens the next combo. One point of damage breaks it off, so neither harm nor
    // a new stun follows, and by then the first stun has worn off.
    ASSERT_TRUE(Within(2, [] { return HarmDone() == 4 * 5; }));
    Run("call Enemy.TakeDamage 1\n wait 1.5");
    EXPECT_EQ(HarmDone(), 4 * 5);
    EXPECT_FALSE(Hero().isStunned());
}

TEST_F(Hesta, TheHeavyStrikeStunsOnlyInAHardGame) {
    Spawn("enemy_hesta_tank", 0.4f);
    ASSERT_TRUE(Within(1, [] { return HarmDone() == 14; }));
    EXPECT_FALSE(Hero().isStunned());
    // The difficulty changes while the enemy is already fighting, so it must be read at the strike
    // and not at the spawn.
    MakeHard();
    ASSERT_TRUE(Within(3, [] { return HarmDone() == 28; }));
    EXPECT_TRUE(Hero().isStunned());
}

TEST_F(Hesta, AShieldBlocksTheFrontUntilItsTimeIsUp) {
    ForEachBearer([&](Enemy& bearer, FrontalShield& shield) {
        // The shield is still up after 2 seconds and gone after 3.1. The hit in between must not
        // renew its time.
        Wait(2);
        bearer.TakeDamagePunch(9);
        EXPECT_EQ(bearer.health, bearer.maxHealth);
        EXPECT_TRUE(shield.shieldObj->Owner().IsActive() && bearer.IsAnimation("Spell5"));
        Wait(1.1f);
        EXPECT_FALSE(shield.shieldObj->Owner().IsActive());
        bearer.TakeDamagePunch(9);
        EXPECT_EQ(bearer.health, bearer.maxHealth - 9);
    });
}

TEST_F(Hesta, AShieldBrokenFromBehindIsNotShownAgain) {
    ForEachBearer([&](Enemy& bearer, FrontalShield& shield) {
        Wait(0.5f);
        bearer.TakeDamage(9);
        // The bearer stands at 3 facing left, so a hero at 4 is behind it. TakeDamage takes no
        // direction; the side follows from where the hero stands. Only this second hit costs its
        // 9.
        Hero().SetPosition({4, 0});
        bearer.TakeDamage(9);
        EXPECT_EQ(bearer.health, bearer.maxHealth - 9);
        Wait(0.5f);
        EXPECT_FALSE(shield.shieldActive || shield.shieldObj->Owner().IsActive());
    });
}

TEST_F(Hesta, ADeadBearerKeepsItsDeathPose) {
    ForEachBearer([&](Enemy& bearer, FrontalShield& shield) {
        Wait(0.5f);
        bearer.TakeInstantDamage(999);
        // With the delay at 0 a living bearer could raise its shield again, so the next hit checks
        // that death prevents it.
        shield.shieldDelay = 0;
        bearer.TakeDamage(1);
        Wait(0.5f);
        EXPECT_EQ(bearer.State(), Enemy::EnemyAnimaStates::Die);
        EXPECT_FALSE(shield.shieldObj->Owner().IsActive());
    });
}

TEST_F(Hesta, AStunThatPushesIsOnlyAHarmlessHitToTheBearerButOneThatDoesNotStunsIt) {
    const Ref<EnemyHestaTank> bearer = SpawnAsleep<EnemyHestaTank>("enemy_hesta_tank", 3);
    bearer->shieldDelay = 5;  // Cooling down, so that no stun raises it.
    // Without a third argument the stun leaves just a short hurt time. With 8 it also moves the
    // bearer right, away from x 0. Neither sets stunTime, while TakeInstaStun sets all 2 seconds.
    bearer->TakeStun(2, {});
    EXPECT_TRUE(bearer->stunTime <= 0 && bearer->takeDamageTick > 0);
    EXPECT_EQ(bearer->health, bearer->maxHealth);
    EXPECT_NEAR(bearer->rb->Velocity().x, 0, 0.01f);
    bearer->TakeStun(2, {}, 8);
    EXPECT_GT(bearer->rb->Velocity().x, 0.1f);
    EXPECT_LE(bearer->stunTime, 0);

    // While a stun without a push holds it, even a ready shield lets a hit through.
    bearer->shieldDelay = 0;
    bearer->TakeInstaStun(2);
    EXPECT_FLOAT_EQ(bearer->stunTime, 2);
    bearer->damageResistance = 0;
    bearer->TakeDamage(4);
    EXPECT_EQ(bearer->health, bearer->maxHealth - 4);
    EXPECT_FALSE(bearer->shieldActive);
}

TEST_F(Hesta, OnlyTheArmouredChargeWaitsForTheHeroToComeBackInLine) {
    for (const auto& [name, waits] :
         {std::pair{"enemy_hesta_disable", true}, std::pair{"enemy_hesta_fighter", false}}) {
        SCOPED_TRACE(name);
        Hero().SetPosition({0, 0});
        const Ref<RushingHesta> hesta = SpawnCharging<RushingHesta>(name, 3);
        // Above 0.2 the charge is under way, so moving the hero off now tests the gathering itself
        // and not its start.
        ASSERT_TRUE(Within(1, [&] { return hesta->disableChargeDelay > 0.2f; }));
        Hero().SetPosition({-30, 0});
        const float gathered = hesta->disableChargeDelay;
        Wait(0.3f);
        // Exact equality is meant: a waiting charge leaves its timer untouched, and the other
        // keeps changing it.
        EXPECT_EQ(hesta->disableChargeDelay == gathered, waits);
        hesta->Owner().Destroy();
        Wait(0.1f);
    }
}

TEST_F(Hesta, TheLeaperCannotBeHitInFlightAndLandsWithAShockwave) {
    const Ref<EnemyHestaFighter> leaper = Spawn<EnemyHestaFighter>("enemy_hesta_fighter", 8);
    leaper->jumpCastDelay = 0;
    ASSERT_TRUE(Within(2, [&] { return leaper->overlapHeight; }));
    // The leap from 8 reaches its height near x 2, still two units short of the hero.
    EXPECT_LT(Distance(leaper->Position(), {2, 2.92f}), 0.3f);
    leaper->TakeDamage(9);
    leaper->TakeStun(2, {});
    EXPECT_EQ(leaper->health, leaper->maxHealth);

    ASSERT_TRUE(Within(0.5f, [&] { return !leaper->useJump; }));
    EXPECT_EQ(HarmDone(), 12);
    Wait(0.45f);
    EXPECT_EQ(CountWaves(), 12);
}

TEST_F(Hesta, TheLeapersChargeShrugsOffHitsButItsRushEndsOnOne) {
    const Ref<EnemyHestaFighter> leaper = SpawnCharging<EnemyHestaFighter>("enemy_hesta_fighter", 2.5f);
    Wait(0.5f);
    // During the charge a hit costs nothing. Once the rush has struck for 10, the same 9 counts in
    // full and also ends the rush.
    leaper->TakeDamage(9);
    EXPECT_EQ(leaper->health, leaper->maxHealth);
    EXPECT_TRUE(leaper->OnShieldReaction());

    ASSERT_TRUE(Within(1.5f, [] { return HarmDone() > 0; }));
    EXPECT_EQ(HarmDone(), 10);
    leaper->TakeDamage(9);
    EXPECT_EQ(leaper->health, leaper->maxHealth - 9);
    EXPECT_FALSE(leaper->IsRushing() || leaper->disableDetector->IsActive());
}

TEST_F(Hesta, InAHardGameARushStuns) {
    MakeHard();
    for (const char* name : {"enemy_hesta_fighter", "enemy_hesta_disable"}) {
        Hero().SetPosition({0, 0});
        Hero().SetHealth(Hero().maxHealth);
        const Ref<RushingHesta> hesta = SpawnCharging<RushingHesta>(name, 3);
        ASSERT_TRUE(Within(2, [] { return HarmDone() > 0; })) << name;
        EXPECT_TRUE(hesta->IsRushing() && Hero().isStunned()) << name;
        hesta->Owner().Destroy();
        // A stun left over from the first enemy would satisfy the check on the second, so it has
        // to end first.
        ASSERT_TRUE(Within(6, [] { return !Hero().isStunned(); }));
    }
}

TEST_F(Hesta, ARushTurnsAtAWall) {
    BuildWall(2, 3);
    const Ref<EnemyHestaFighter> leaper = SpawnCharging<EnemyHestaFighter>("enemy_hesta_fighter", 5);
    ASSERT_TRUE(Within(2, [&] { return leaper->_disWalkSideID == 1; }));
    // The wall's near face is at 2.5, so she turns about 1.4 units before it.
    EXPECT_NEAR(leaper->Position().x, 3.9f, 0.15f);
}

TEST_F(Hesta, TheArmouredRushCannotBeStoppedAndThrowsTheHero) {
    const Ref<EnemyHestaDisable> armoured = SpawnCharging<EnemyHestaDisable>("enemy_hesta_disable", 3);
    ASSERT_TRUE(Within(1.5f, [&] { return armoured->IsRushing(); }));
    armoured->TakeDamagePunch(9);
    armoured->TakeStun(2, {});
    // A punch and a stun during the rush neither raise the shield nor make her flinch.
    EXPECT_FALSE(armoured->shieldActive || armoured->IsHurtOrStunned());

    ASSERT_TRUE(Within(1, [] { return Hero().Position().y > 0.5f; }));
    EXPECT_EQ(HarmDone(), 12);
    ASSERT_TRUE(Within(2, [&] { return !armoured->IsRushing(); }));
    // She ends up near her starting point at 3, after going to the hero and back.
    EXPECT_NEAR(armoured->Position().x, 3, 0.2f);
}

TEST_F(Hesta, TheArmouredStrikeAndComboLandOnAHeroWhoStandsStill) {
    // From afar on either side, and from so near that she wakes with her back to him.
    for (const float x : {4.5f, -4.5f, 1.8f, -1.0f, 0.3f}) {
        const Ref<EnemyHestaDisable> armoured = Spawn<EnemyHestaDisable>("enemy_hesta_disable", x);
        // A long delay keeps the rush out of this test, so harm comes from the strike and the
        // combo alone.
        armoured->disableDelay = 99;
        Hero().SetHealth(Hero().maxHealth);
        EXPECT_TRUE(Within(4, [&] { return armoured->punchScore == 3; })) << x;
        // One strike and three punches of 8 each make 32.
        EXPECT_EQ(HarmDone(), 4 * 8) << x;
        armoured->Owner().Destroy();
        Wait(1);
    }
}

TEST_F(Hesta, AFallingArmouredHestaLandsWithAShockwave) {
    const Ref<EnemyHestaDisable> armoured = Spawn<EnemyHestaDisable>("enemy_hesta_disable_falling", 20, 6);
    Wait(0.3f);
    // She is still falling from height 6 here, and no wave is expected before she lands.
    EXPECT_TRUE(armoured->IsAnimation("Spell2"));
    ASSERT_TRUE(Within(1, [] { return CountWaves() > 0; }));
    Wait(0.4f);
    EXPECT_EQ(CountWaves(), 10);
}

}  // namespace
