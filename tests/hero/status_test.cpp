/*
 * Checks the hero's counters, stuns, locks, deaths and restarts, and the sounds he makes. Each
 * case opens a flat level, then changes him by direct calls or by script lines given to Run, which
 * also lets time pass. Counters answer a direct call at once, so they can be read on the next
 * line, while movement, animation and fading need a wait first. Several cases leave D down on
 * purpose, to show whether he obeys.
 */
#include "enemies/enemy.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite.h"
#include "hero/death_trecker.h"
#include "support/drawn_level_test.h"

namespace {

using namespace engine;
using namespace game;

using HeroStatus = DrawnLevelTest;

TEST_F(HeroStatus, CountersStayWithinTheirBounds) {
    OpenFlatLevel();
    Hero().CutHealth(30, true);
    EXPECT_EQ(Hero().health, 70);
    Hero().SetHealth(500);
    EXPECT_EQ(Hero().health, 100);
    // More than he has: 100 - 130 stops at 0, as 3 - 5 coins does below.
    Hero().CutEnergy(130);
    EXPECT_EQ(Hero().energy, 0);
    Hero().SetEnergy(150);
    EXPECT_EQ(Hero().energy, 100);
    Hero().AddCoins(3);
    Hero().AddCoins(-5);
    EXPECT_EQ(Hero().coins, 0);
}

TEST_F(HeroStatus, ImmortalityStopsBlowsAndStunsButNotAKillZone) {
    OpenFlatLevel();
    Hero().SetImmortality(5);
    Hero().CutHealth(10, true);
    Hero().SetStun(1);
    EXPECT_EQ(Hero().health, 100);
    EXPECT_FALSE(Hero().isStunned());
    // The second argument decides whether immortality counts: the cut with true was stopped above,
    // this one with false goes through and kills.
    Hero().CutHealth(99999, false);
    EXPECT_TRUE(Hero().isDead);
    EXPECT_EQ(Hero().health, 0);
}

TEST_F(HeroStatus, ALockedHeroLosesNothingObeysNothingAndStopsTheEnemies) {
    OpenFlatLevel();
    Hero().AddCoins(5);
    Hero().LockPlayer(true);
    // Even the kind of cut that passes through immortality is stopped by the lock.
    Hero().CutHealth(10, false);
    Hero().CutEnergy(10);
    Hero().CutCoins(5);
    Hero().SetStun(1);
    Run("key down D\n key tap Space\n wait 0.5");
    EXPECT_EQ(std::tuple(Hero().health, Hero().energy, Hero().coins, Hero().stunTime), std::tuple(100, 100, 5, 0.0f));
    EXPECT_LT(Distance(Hero().Position(), {20.5f, 0}), 0.05f);
    EXPECT_TRUE(Enemy::pauseAction);

    // D is still down from before, so he must walk off without a new press.
    Hero().LockPlayer(false);
    Run("until Character.x > 21 0.5");
    EXPECT_FALSE(Enemy::pauseAction);
}

TEST_F(HeroStatus, ThePauseWindowHoldsHimInTheAirAndHePlaysOnAfterIt) {
    OpenFlatLevel();
    Run("key tap Space\n wait 0.3\n key tap Escape\n wait 0.1");
    // A copy, compared exactly a second later: he may not sink at all while the window is open.
    const Vec2 heldAt = Hero().Position();
    Run("wait 1");
    EXPECT_EQ(Hero().Position(), heldAt);
    Run("key tap Escape\n until Character.grounded == true 2\n key tap Space\n until Character.y > 3 1");
}

TEST_F(HeroStatus, AStunKnocksHimDownAndIsNeverLengthened) {
    OpenFlatLevel();
    Hero().SetStun(0.5f);
    // Ignored, because a stun is already running. He lies at 0.4 s and walks by 0.7 s, which a
    // stun of 5 would not allow.
    Hero().SetStun(5);
    Run("key down D\n wait 0.4");
    EXPECT_TRUE(Hero().IsAnimation("Death"));
    EXPECT_NEAR(Hero().Position().x, 20.5f, 0.01f);
    Run("wait 0.3");
    EXPECT_TRUE(Hero().IsAnimation("Walk"));
}

TEST_F(HeroStatus, APushedStunThrowsHimEvenWhileHeIsLocked) {
    OpenFlatLevel();
    Hero().LockPlayer(true);
    // Unlike SetStun, which a locked hero ignores, the pushed stun works through the lock.
    Hero().SetStunWithPush(1, kUp, 500);
    Run("wait 0.2");
    EXPECT_GT(Hero().stunTime, 0);
    EXPECT_GT(Hero().Position().y, 0.5f);
}

TEST_F(HeroStatus, AHiddenHeroObeysNothingButCanStillDie) {
    OpenFlatLevel();
    const float start = Hero().Position().x;
    Run("call Character.ToggleHide\n key down D\n wait 0.3");
    EXPECT_FLOAT_EQ(Hero().Position().x, start);
    // The field is written directly, so no damage call is there to kill him; his death has to be
    // noticed from the health itself.
    Run("set Character.health 0\n until Character.isDead == true 0.1");
}

TEST_F(HeroStatus, AHeroKilledInTheAirStaysDownAsHeLands) {
    OpenFlatLevel();
    Run("key tap Space\n wait 0.2\n call Character.SetHealth 0");
    // Looks at every frame, since landing could replace the death animation for a moment that a
    // single check would miss.
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames();
        ASSERT_EQ(Hero().animator->CurrentState(), "Death") << frame;
    }
}

TEST_F(HeroStatus, RestartReturnsToTheCheckpointAndFadesIn) {
    OpenFlatLevel();
    Run("wait 1.1\n call Character.CatchCheckPoint [5, 0]\n set Character.maxHealth 130");
    // Far from the checkpoint at 5, so that the return can be told from staying in place.
    Hero().SetPosition({60, 0});
    Run("call Character.CutEnergy 40\n call Character.SetStun 5\n call Character.SetHealth 0");
    Run("wait 1\n call Character.Restart\n wait 0.05");
    EXPECT_LT(Distance(Hero().Position(), {5, 0}), 0.1f);
    // Health comes back as 100 although the maximum was set to 130 above.
    EXPECT_EQ(std::tuple(Hero().isDead, Hero().health, Hero().energy), std::tuple(false, 100, 100));
    EXPECT_NEAR(Hero().immortalTime, 3, 0.1f);
    // Caught 0.05 s after the restart, while he is still mostly transparent; 2.3 s later the fade
    // is complete.
    EXPECT_NEAR(Hero().sprite->color.a, 0.26f, 0.03f);
    Run("wait 2.3");
    EXPECT_EQ(Hero().sprite->color.a, 1);
    EXPECT_TRUE(Hero().IsAnimation("Idle"));
}

TEST_F(HeroStatus, SpecialRestartReturnsToTheLastSafePlace) {
    OpenFlatLevel();
    Run("key down D\n until Character.isDead == true 10\n key up D\n call Character.SpecialRestart\n wait 0.5");
    EXPECT_NEAR(Hero().Position().x, 39.5f, 0.7f);
    EXPECT_TRUE(Hero().grounded());
    // 0.5 s has already passed, so this restart grants about 4 s, against 3 s for the plain one.
    EXPECT_NEAR(Hero().immortalTime, 3.5f, 0.1f);
}

TEST_F(HeroStatus, NoReviveIsOfferedAfterAnOverwhelmingHitOrInAGloamPool) {
    OpenFlatLevel();
    Run("spawn gloam_pool 20 0");
    // Place, hit and whether a revive is offered. A hit of 100 on 100 health is just enough and
    // still allows it, 101 is too much, and at x = 20 the pool forbids it whatever the hit.
    const std::tuple<float, int, bool> deaths[] = {{10, 100, true}, {10, 101, false}, {20, 100, false}};
    for (const auto& [x, hit, isOffered] : deaths) {
        Hero().SetPosition({x, 0});
        // From the second round on he is still immortal from the restart before, so the cut must
        // be the kind that ignores it.
        Hero().CutHealth(hit, false);
        Run(fmt::format("wait 1.5\n expect UIDeathMessege.specialRestart == {}", isOffered));
        Run("call Character.Restart\n wait 1");
    }
}

TEST_F(HeroStatus, ANoReviveZoneIncludesItsEdge) {
    OpenFlatLevel("objects: {Zone: {at: [10, 0], KillNonRevive: {maxOffsetX: 2, maxOffsetY: 1}}}");
    EXPECT_TRUE(KillNonRevive::CheckZones());
    // Exactly on the corner: 10 + 2 and 0 + 1. The edge belongs to the zone, so the check turns
    // false.
    Hero().SetPosition({12, 1});
    EXPECT_FALSE(KillNonRevive::CheckZones());
}

TEST_F(HeroStatus, EachPotionIsHeardAsTheBagCloses) {
    OpenFlatLevel();
    Run("call Character.SetHealth 10\n call Character.SetEnergy 10");
    const std::pair<const char*, const char*> potions[] = {
        {"Health", "potion"}, {"Energy", "energy"}, {"Immortality", "upgrade"}};
    for (const auto& [item, sound] : potions) {
        Run(fmt::format("set pref:Item_{0} 1\n key tap Tab\n wait 0.5\n click {0}Card\n wait 0.1", item));
        // Empties the list of started sounds, so that the check below sees only those that begin
        // as the bag closes.
        SystemOf<Audio>().TakeStarted();
        Run("key tap Tab\n wait 0.1");
        EXPECT_THAT(SystemOf<Audio>().TakeStarted(), testing::Contains(sound));
        Run(fmt::format("expect SO_{}:AudioSource.volume > 0.5", item));
    }
    EXPECT_FALSE(Logged("Cant find SoundData"));
}

TEST_F(HeroStatus, SoundAlternativesNeverRepeatAndFewOfThemStillEnd) {
    OpenFlatLevel();
    const Sound a = Sound::Find("punch"), b = Sound::Find("coin"), c = Sound::Find("jump");
    // Returns three picks in order, since a braced list is evaluated from left to right.
    const auto firstThree = [](std::vector<Sound> randoms) {
        Character::SoundData sound{.randoms = std::move(randoms)};
        return std::vector{sound.NextClip(), sound.NextClip(), sound.NextClip()};
    };
    EXPECT_EQ(firstThree({a, b, c}), (std::vector{b, a, b}));
    EXPECT_EQ(firstThree({a, b}), (std::vector{b, a, b}));
    // With one clip there is nothing else to pick, so it repeats; a search for a different one
    // must not go on for ever.
    EXPECT_EQ(firstThree({a}), (std::vector{a, a, a}));

    Hero().SetSound(Character::kBodySounds, "Yodel", false, 0);
    EXPECT_TRUE(Logged("Cant find SoundData ''Yodel''!"));
}

}  // namespace
