/*
 * Checks how hazards hurt, warn, break and vanish by running the real game around a hero who
 * starts near x 0 on the ground at y 0. Each test opens the yard or a small drawn level, brings
 * hero and hazard together or keeps them apart, lets game time pass, and reads health and the
 * state of the hazard. Waits and expected losses rest on the timing and damage set in the
 * templates, so a change there can fail a test here.
 */
#include "engine/render/sprite.h"
#include "staging_test.h"
#include "world/hazards/damage_zone.h"
#include "world/hazards/freezing.h"
#include "world/hazards/icicle.h"

using namespace engine;
using namespace game;

class Hazards : public StagingTest {
protected:
    /// Ends the grace that follows a hit.
    static void Refresh(int health = 100) {
        Hero().SetHealth(health);
        Hero().damageTime = 0;
    }
};

TEST_F(Hazards, ATouchCostsWhatItShouldAndBrittleOnesStrikeOnce) {
    struct Case {
        std::string hazard;
        int before;
        int after;
        int debris;
        bool stays;
    };
    // The second row takes 17 from each of two colliders: 100 - 34 = 66. The onedamage rows show a
    // floor: 25 loses the full 10, but 10 and 1 both end at 1.
    const Case cases[] = {
        // These two count the capsule and the circle.
        {"yronotmobof: {}", 100, 90, 0, true},
        {"yronotmobof2: {health: 17}", 100, 66, 0, true},
        {"Obstacle: {}", 100, 90, 0, true},
        {"SmoothMoving: {damage: 2}", 100, 97, 0, true},
        {"Onerockdamage: {}", 100, 90, 0, false},
        {"onedamage: {}", 25, 15, 0, false},
        {"onedamage: {}", 10, 1, 0, false},
        {"onedamage: {}", 1, 1, 0, false},
        {"damageroot: {damage: 8, debrisEffect: ./Bit}", 100, 92, 1, false},
        {"onedamagestone: {debrisEffect: ./Bit}", 100, 80, 1, false},
    };
    OpenYard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hazard);
        Refresh(c.before);
        const auto hazard = Spawn("{extends: zone, children: {Bit: {tag: Debris}}, " + c.hazard + "}", {0, 0.7f});
        Wait(0.1f);
        EXPECT_EQ(Hero().health, c.after);
        EXPECT_EQ(static_cast<bool>(hazard), c.stays);
        // A hazard that stayed still has its Bit child, which carries the Debris tag too. It has
        // to go before the count, so that only a Bit set loose by the hit is found.
        if (hazard) hazard->Destroy();
        RunFrames();
        EXPECT_EQ(std::ssize(FindAllByTag("Debris")), c.debris);
        for (const auto& bit : FindAllByTag("Debris")) bit->Destroy();
        RunFrames();
    }
}

TEST_F(Hazards, EveryPlacedHazardHurtsAHeroWhoStaysInItsWay) {
    // Hazards that fall or swing start 5 to 6 units above the hero and need time to arrive, so the
    // check below allows up to 4 seconds.
    const std::pair<const char*, float> heights[] = {
        {"spikes", 0},         {"spike_trap", 0},  {"thorns", 0},        {"saw", 0},           {"sliding_saw", 0},
        {"snare_root", 0},     {"gloam_pool", 0},  {"gloam_spore", 0.6}, {"icicle_geyser", 0}, {"falling_stone", 6},
        {"falling_icicle", 6}, {"rockfall", 5.6f}, {"swinging_saw", 5},
    };
    OpenYard();
    for (const auto& [name, height] : heights) {
        SCOPED_TRACE(name);
        MoveHero({0, 0});
        Refresh();
        const auto hazard = Place(name, {0, height});
        Run("until Character.health < 100 4");
        if (hazard) hazard->Destroy();
        Wait(1);
    }
}

TEST_F(Hazards, AStoneWaitsForTheHeroAndBreaksOnTheGroundIfItMisses) {
    OpenYard();
    const auto stone = Place("falling_stone", {10, 6})->FindChild("Load");
    Wait(2);
    EXPECT_GT(stone->Position().y, 5.5);
    // From 8.2 the hero is 1.8 to the side of the stone: near enough to set it off, far enough to
    // be missed.
    MoveHero({8.2f, 0}, 1.5f);
    EXPECT_FALSE(stone);
    EXPECT_EQ(Hero().health, 100);
}

TEST_F(Hazards, AnIcicleThatIsShotIsHarmlessAndComesBackLate) {
    OpenYard();
    const auto launcher = Place("icicle_geyser", {5, 0})->Get<Icicle>();
    Shot({5.2f, 3});
    // Waiting for true first proves that the icicle was dangerous in flight, so the false that
    // follows is a change and not the starting value.
    Run("until IcicleBullet.canDamage == true 1.1\n until IcicleBullet.canDamage == false 0.5");
    EXPECT_NEAR(launcher->delay, 6, 0.1);
    Wait(1);
    EXPECT_LT(launcher->icicleBullet->Position().x, 4.8);
}

TEST_F(Hazards, APoolFadesInBeforeItHurtsAndOnlyHurtsInside) {
    OpenYard();
    const auto pool = Place("gloam_pool", {0, 0})->Get<ObjectDPT>();
    pool->multiply = 3;
    Wait(0.5f);
    EXPECT_NEAR(pool->image->color.a, 0.5, 0.05);
    EXPECT_EQ(Hero().health, 100);
    Wait(0.6f);
    EXPECT_EQ(Hero().health, 88);
    EXPECT_GT(Hero().slowRate, 0);
    // The move comes before the refresh, so a last hit on the way out is wiped by the reset to 100
    // and only damage taken outside could show.
    MoveHero({2, 0});
    Refresh();
    Wait(2);
    EXPECT_EQ(Hero().health, 100);
}

TEST_F(Hazards, TheColdBitesHarderEachTimeUntilAFireThawsTheHero) {
    OpenLevel(R"(
origin: [0, -1]
objects:
  Spawner: {CharHandler: {diffDefault: HARD}}
  Cold: cold
map: |
  .P........F..
  #############
)");
    const auto cold = FreezingHandler::freezingHandler;
    // Clears the cold gathered while the level opened, so that the times below count from here.
    cold->SetFreezingLevel(0);
    Run("wait 25.5\n expect Character.health == 100\n wait 1\n expect Character.health == 90");
    Run("wait 5\n expect Character.health == 75");
    Run("call Character.LockPlayer true\n wait 6\n expect FreezingHandler.realTime == 3\n call Character.LockPlayer "
        "false");
    // The wait ends the thaw about halfway, so Restart still has a level of about 50 to clear.
    MoveHero({9, 0}, 3.125f);
    EXPECT_NEAR(cold->currentFreezingLevel(), 50, 1);
    EXPECT_EQ(cold->realTime, 1);
    Hero().Restart();
    EXPECT_EQ(cold->currentFreezingLevel(), 0);
}

TEST_F(Hazards, ALevelSetToEasyNeverFreezes) {
    OpenYard();
    Run("spawn cold 0 0\n wait 0.2\n expect FreezingHandler.count == 0\n expect FreezingLevel.count == 0");
}

TEST_F(Hazards, AMovingTriggerStrikesEveryUnitButItsParent) {
    OpenYard();
    // Dart starts at 0 and heads right, passing Own at 1 before it reaches Other at 3. Other's end
    // proves that Dart went through Own, which only the Parent link spared.
    const auto range = Spawn(R"(
children:
  Own: {extends: zone, at: [1, 0], Unit: {}}
  Other: {extends: zone, at: [3, 0], Unit: {}}
  Dart: {extends: zone, bezdna2: {Parent: Own, Direction: [1, 0]}}
)",
                             {10, 5});
    Wait(0.5f);
    EXPECT_TRUE(range->FindChild("Own"));
    EXPECT_FALSE(range->FindChild("Other"));
}

TEST_F(Hazards, APodWarnsBeforeItsCloudStingsAndTheCloudThinsOut) {
    OpenYard();
    Place("spore_pod", {5, 0});
    MoveHero({5, 0}, 0.7f);
    EXPECT_EQ(Hero().health, 100);
    Wait(1.5f);
    const int stung = Hero().health;
    EXPECT_LT(stung, 100);
    Wait(2);
    EXPECT_EQ(Hero().health, stung);
}
