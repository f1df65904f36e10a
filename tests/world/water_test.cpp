/*
 * Checks what water and kill zones do to the hero, enemies, loot and stones, and how the surface
 * of a pond is laid out and moves. Most tests put something above or in the water, wait, and look
 * at where it is or whether it lives. A locked hero cannot die at once: his death is kept until he
 * is unlocked, unless a restart clears it first, and two tests depend on that order.
 */
#include "world/water/water.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/render/line.h"
#include "level_test.h"
#include "online/achievements/achievement_manager.h"
#include "world/items/jumping_item.h"

namespace game {
namespace {
using namespace engine;

class WaterTest : public LevelTest {
protected:
    // The water fills columns 9 to 14, so the surface runs from x 9 to 15 and its middle, where
    // the tests drop things, is at 12.
    void OpenPond() {
        OpenLevel(R"(map: |
  ....P.............
  #########~~~~~~###
  #########~~~~~~###
  ##################
)");
    }

    // The height between the lowest and the highest point of the line, 0 for a flat surface. The
    // line must have at least one point, as minmax needs a range that is not empty.
    static float Roughness(const Wave& wave) {
        const auto [low, high] = std::ranges::minmax(wave.waterInLine->points, {}, &Vec2::y);
        return high.y - low.y;
    }
};

TEST_F(WaterTest, APondFitsItsCellsRipplesAndDrowns) {
    OpenPond();
    const auto wave = FindFirst<Wave>();
    EXPECT_NEAR(wave->waterInLine->points.front().x, 9, 0.01f);
    EXPECT_NEAR(wave->waterInLine->points.back().x, 15, 0.01f);
    EXPECT_EQ(Roughness(*wave), 0);
    const Ref<GameObject> lapping = wave->Owner().FindChild("Basin/Lapping");
    EXPECT_NEAR(lapping->Position().x, 12, 0.01f) << "the middle of the surface";
    EXPECT_TRUE(lapping->Get<AudioSource>()->IsPlaying());

    Hero().SetPosition({12, 4});
    Run("until Character.isDead == true 2");
    // The fall must stir the surface visibly, but the waves must stay below 1 and not build up.
    EXPECT_GT(Roughness(*wave), 0.05f);
    EXPECT_LT(Roughness(*wave), 1);
}

TEST_F(WaterTest, ADropIsHandedBackEachTimeItFallsIn) {
    OpenPond();
    const auto drop = FindTemplate("dropped_coin").CreateAt({12, 4});
    for (int fall = 0; fall < 3; ++fall) {
        drop->SetPosition({12, 3});
        // The coin was just put at 3, so it can rise above 4.9 only by being handed back. Three
        // rounds show that this works more than once.
        Run("until JumpingItem.y > 4.9 2");
        EXPECT_NEAR(drop->Position().x, Hero().Position().x, 0.01f) << "after fall " << fall;
    }
}

TEST_F(WaterTest, AHeroWhoFallsInLockedDiesOnceHeCanAndItCountsOnce) {
    OpenYard();
    if (!AchievementManager::manager) Spawn("AchievementManager: {}");
    Hero().LockPlayer(true);
    for (int zone = 0; zone < 2; ++zone) Spawn("{extends: zone, Diechar: {}}", Hero().Position());
    Wait(0.5f);
    // Both zones are left behind before the unlock, so the later death comes from the remembered
    // touch. Two zones still add only 1 to each counter.
    Hero().SetPosition({10, 0});
    Wait(0.5f);
    EXPECT_FALSE(Hero().isDead);

    Hero().LockPlayer(false);
    Wait(0.5f);
    EXPECT_TRUE(Hero().isDead);
    ASSERT_EQ(Hero().characterInfo, CharChoice::Char::DOVAN);
    for (const char* counter : {"pref:Sadist_Sad_001", "pref:DeathAll_DeathDovan", "pref:DovanDeath_DeathDovan"}) {
        EXPECT_EQ(Number(counter), 1) << counter;
    }
}

TEST_F(WaterTest, KillZoneCellsEndEnemiesToo) {
    OpenLevel(R"(map: |
  .P..................
  ###############!!!##
)");
    // The kill zone spans x 15 to 18, and 16.5 is its middle.
    Run("spawn enemy_fighter 16.5 3\n until Enemy.health == 0 2");
}

TEST_F(WaterTest, ADripBurstsOnTheGround) {
    OpenYard();
    Run("spawn water_drop 5 2\n wait 0.9\n expect DWater.y > -0.2\n until DWater.count == 0 0.5");
}

TEST_F(WaterTest, ARestartSavesAHeroWhoFellInLocked) {
    OpenPond();
    Hero().LockPlayer(true);
    Hero().SetPosition({12, 3});
    Wait(1);
    // The restart must come while the hero is still locked, since unlocking first would let the
    // waiting death happen.
    Hero().Restart();
    Hero().LockPlayer(false);
    Wait(0.5f);
    EXPECT_FALSE(Hero().isDead);
}

TEST_F(WaterTest, AStoneThatFallsInIsNotHandedBackLikeLoot) {
    OpenPond();
    // The enabled animator lets the stone fall although the hero is more than 7 units away, too
    // far to set it off.
    const auto stone = Spawn("{extends: falling_stone, Animator: {enabled: true}}", {12, 7})->FindChild("Load");
    Wait(3);
    EXPECT_EQ(Hero().health, 100);
    ASSERT_TRUE(stone);
    EXPECT_LT(stone->Position().y, 2);
}

}  // namespace
}  // namespace game
