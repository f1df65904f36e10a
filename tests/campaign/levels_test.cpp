/*
 * Plays the campaign's levels to their ends, with each hero on easy and one of them on hard, and
 * compares the totals that a level announces with a count of what it holds. The level's name is
 * the parameter, and the number taken from it picks the hero for the hard run and the expected
 * place on the map. The count is taken right after opening, before anything is picked up or
 * killed.
 */
#include "bosses/boss_room.h"
#include "enemies/enemy.h"
#include "engine/content/scenes.h"
#include "interface/results/level_info.h"
#include "support/campaign_test.h"
#include "world/breakables/destructable.h"
#include "world/breakables/random_loot.h"
#include "world/items/coins.h"
#include "world/items/found_markers.h"

namespace {

using namespace engine;
using namespace game;

// The order decides who plays a level on hard, by its number modulo three: the tutorial and
// level_03 fall to Zorun, level_04 to Sivi, level_05 to Dovan.
constexpr CampaignTest::Hero kHeroes[] = {CampaignTest::Hero::ZORUN, CampaignTest::Hero::SIVI,
                                          CampaignTest::Hero::DOVAN};

/// What there is to find, hidden or not. Enemies add their own coins to the total as the level starts, and whatever
/// is summoned later is a bonus.
struct Holdings {
    int coins = 0;
    // A boss room counts as one, and an object with both components still adds only one.
    int enemies = 0;
    int items = 0;
    int secrets = 0;

    void Count(GameObject& root) {
        root.ForEachInTree([this](GameObject& object) {
            if (object.Get<OneCoin>()) ++coins;
            if (object.Get<Enemy>() || object.Get<BossRoom>()) ++enemies;
            if (object.Get<ItemCatch>()) ++items;
            if (const auto wall = object.Get<Destructable>(); wall && !wall->secretPreffsID.empty()) ++secrets;
            // Loot is not in the tree yet, so the count steps into it, and into boxes inside that
            // loot. Only the first entry is counted.
            if (const auto box = object.Get<RandomLoot>(); box && !box->loot.empty()) Count(*box->loot.front().item);
        });
    }
};

class LevelsTest : public CampaignTest, public testing::WithParamInterface<std::string> {
protected:
    /// 0 for the tutorial.
    static int LevelNumber() { return GetParam().starts_with("level_") ? std::stoi(GetParam().substr(6)) : 0; }

    void Finish(Hero hero, Difficulty difficulty) {
        OpenLevel(GetParam(), hero, difficulty);
        PlayRoute(GetParam());
    }

    void ExpectTrueTotals(Difficulty difficulty) {
        OpenLevel(GetParam(), Hero::ZORUN, difficulty);
        Holdings held;
        for (GameObject* root : World::Current().Roots()) {
            // A root that is switched on itself yet not active is a dormant template, and counting
            // it would add things that nobody meets. A root that is itself switched off still
            // counts, since hidden things belong to the totals.
            const bool isTemplate = root->IsActiveSelf() && !root->IsActive();
            if (!isTemplate) held.Count(*root);
        }

        const UILevelInfo& totals = *UILevelInfo::levelInfo;
        EXPECT_EQ(totals.coinsCount, held.coins);
        EXPECT_EQ(totals.enemiesCount, held.enemies);
        EXPECT_EQ(totals.itemsCount, held.items);
        EXPECT_EQ(totals.secretsCount, held.secrets);
    }
};

TEST_P(LevelsTest, ZorunFinishesOnEasy) {
    Finish(Hero::ZORUN, Difficulty::EASY);
}

TEST_P(LevelsTest, SiviFinishesOnEasy) {
    Finish(Hero::SIVI, Difficulty::EASY);
}

TEST_P(LevelsTest, DovanFinishesOnEasy) {
    Finish(Hero::DOVAN, Difficulty::EASY);
}

TEST_P(LevelsTest, TheHeroesTakeTurnsOnHard) {
    Finish(kHeroes[LevelNumber() % std::size(kHeroes)], Difficulty::HARD);
}

TEST_P(LevelsTest, TotalsAreTrueOnEasy) {
    ExpectTrueTotals(Difficulty::EASY);
}

TEST_P(LevelsTest, TotalsAreTrueOnHard) {
    ExpectTrueTotals(Difficulty::HARD);
}

TEST_P(LevelsTest, KnowsItsPlaceOnTheMap) {
    const int number = LevelNumber();
    OpenLevel(GetParam(), Hero::ZORUN, Difficulty::EASY);
    EXPECT_EQ(UILevelInfo::levelInfo->levelID, number);
    // The tutorial is held only to its id of 0; the checks below are for numbered levels.
    if (number == 0) return;
    // The scene index and the map's open level run one ahead of the number: level_05 gives 6 for
    // both, while GameHelper.levelID stays 5.
    EXPECT_EQ(Scenes::CurrentIndex(), number + 1);
    EXPECT_EQ(Number("GameHelper.levelID"), number);
    EXPECT_EQ(Number("OpenLevelMap.openLevelID"), number + 1);
}

INSTANTIATE_TEST_SUITE_P(Campaign, LevelsTest, testing::ValuesIn(CampaignTest::Levels()),
                         [](const auto& level) { return level.param; });

}  // namespace
