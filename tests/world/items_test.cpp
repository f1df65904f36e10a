/*
 * Checks what pickups, pooled coins and monster loot add to the hero, to the level's counters and
 * to the stored preferences. SetUp opens the yard and sets known starting values, Take drops a
 * pickup on the hero and demands that it is used up, and the tests then read the totals. Totals
 * carry over from one Take to the next within a test, so the order of the steps matters. The
 * expected counts also rely on preferences that start without these keys.
 */
#include <limits>
#include <set>

#include "interface/results/level_info.h"
#include "level_test.h"
#include "platform/preferences.h"
#include "world/items/coins.h"
#include "world/items/loot.h"

namespace game {
namespace {
using namespace engine;
using platform::Preferences;

class ItemTest : public LevelTest {
protected:
    void SetUp() override {
        OpenYard();
        UILevelInfo& info = *UILevelInfo::levelInfo;
        info.coinsCount = info.itemsCount = info.secretsCount = 50;
        Hero().SetHealth(50);
        Hero().SetEnergy(50);
    }

    /// Puts a pickup where all the hero's colliders touch it.
    void Take(const std::string& yaml) {
        // The hero has several colliders, so a pickup that answered each touch would pay more than
        // once here.
        const auto pickup = Spawn(yaml, Hero().Position() + Vec2(0, 0.3f));
        Wait(0.1f);
        EXPECT_FALSE(pickup) << yaml;
    }
};

TEST_F(ItemTest, EachPickupActsOnce) {
    // The rows build on each other. Health goes from 50 to 51 and then, as 2.7 counts as 2, to 53;
    // energy goes from 50 to 51 to 61. The cupcake makes 3 items because two health bags came
    // before it.
    const struct {
        const char* yaml;
        const char* target;
        float expected;
    } cases[] = {
        {"extends: coin", "Character.coins", 1},
        {"extends: coin", "UILevelInfo.characterCoins", 2},
        {"extends: pickup_small_health", "Character.health", 51},
        {"extends: pickup_small_energy", "Character.energy", 51},
        {"{extends: pickup_health, CollectableItem: {value: 2.7}}", "Character.health", 53},
        {"{extends: pickup_energy, CollectableItem: {value: 10}}", "Character.energy", 61},
        {"extends: bag_health", "pref:Item_Health", 1},
        {"extends: bag_health", "pref:Item_Health", 2},
        {"extends: bag_cupcake", "UILevelInfo.characterItems", 3},
    };
    for (const auto& [yaml, target, expected] : cases) {
        Take(yaml);
        EXPECT_EQ(Number(target), expected) << yaml;
    }
    Take("extends: pickup_immortality");
    EXPECT_TRUE(Hero().isImmortal());
}

TEST_F(ItemTest, ARememberedPickupStaysGoneAndCountsAsASecret) {
    const std::string yaml = "{extends: bag_health, CollectableItem: {saveID: 4}}";
    Take(yaml);
    EXPECT_EQ(Preferences::GetInt("Collectable_Health_id_4"), 1);

    // This copy lies away from the hero, so it can vanish only because its saveID is already
    // stored, not because he took it.
    const auto again = Spawn(yaml, {9, 1});
    RunFrames(2);
    EXPECT_FALSE(again);
    EXPECT_EQ(UILevelInfo::levelInfo->lastSecrets, 1);
    EXPECT_EQ(Preferences::GetInt("Item_Health"), 1);
}

TEST_F(ItemTest, OnceOnlyObjectsStayGoneWhenTheirKeyIsSet) {
    Spawn("TotalDestroy: {link: Met}");
    Run("wait 0.1\n call TotalDestroy.DestroyByTotal");
    const auto gone = Spawn("DestoyByPreffs: {prefLink: Met}");
    const auto keyless = Spawn("DestoyByPreffs: {}");
    RunFrames();
    EXPECT_FALSE(gone);
    EXPECT_TRUE(keyless);
}

TEST_F(ItemTest, ThePoolAddsItsGainOnceToTheTotalAsItIsNow) {
    Preferences::SetInt("coinsCollected", 100);
    CoinsCollection::SetToPool(5);
    // The total changes between filling the pool and saving it. The save must add 5 to the present
    // 130, giving 135 and not 105, and the second save must find the pool empty.
    Preferences::SetInt("coinsCollected", 130);
    CoinsCollection::SavePool();
    CoinsCollection::SavePool();
    EXPECT_EQ(Preferences::GetInt("coinsCollected"), 135);
}

TEST_F(ItemTest, StoredCountsAtTheEndOfTheRangeStayThere) {
    // One more would overflow the int, which is undefined for signed numbers in C++, so both sums
    // have to stop at this value.
    constexpr int kMost = std::numeric_limits<int>::max();
    Preferences::SetInt("coinsCollected", kMost);
    Preferences::SetInt("Item_Health", kMost);
    CoinsCollection::SetToPool(5);
    CoinsCollection::SavePool();
    Take("extends: bag_health");
    EXPECT_EQ(Preferences::GetInt("coinsCollected"), kMost);
    EXPECT_EQ(Preferences::GetInt("Item_Health"), kMost);
}

TEST_F(ItemTest, LootIsRolledWithinItsRowAndJoinsTheLevelTotal) {
    const auto loot = Spawn("NPCLoot: {NPCrank: AVERAGE}")->Get<NPCLoot>();
    std::set<int> seen;
    int sum = 0;
    // Every roll also adds to the level total, even for the same loot, so the test sums all 100
    // instead of keeping the last. So many rolls make it next to impossible to miss one of the
    // three values by chance.
    for (int roll = 0; roll < 100; ++roll) {
        NPCLootHandler::lootHandler->GenerateRandomLoot(*loot);
        seen.insert(loot->lootBase.expectedCoins);
        sum += loot->lootBase.expectedCoins;
    }
    EXPECT_THAT(seen, testing::ElementsAre(3, 4, 5));
    EXPECT_EQ(UILevelInfo::levelInfo->coinsCountOfMonsters, sum);
}

TEST_F(ItemTest, SolidLootDropsWholeAndCanBeGathered) {
    const auto loot = Spawn(R"(NPCLoot:
  lootType: SOLID
  lootBase: {expectedCoins: 3, itemsForDrop: [{preff: bag_energy, chance: 0, expectedItems: 2}]})",
                            {8, 1})
                          ->Get<NPCLoot>();
    // For SOLID loot the roll keeps the given numbers, even with a chance of 0: 3 coins and 2 bags
    // make the 5 items counted below.
    NPCLootHandler::lootHandler->GenerateRandomLoot(*loot);
    loot->RiseLoot();
    Run("wait 3\n expect JumpingItem.count == 5\n key down D\n until JumpingItem.count == 0 3");
    EXPECT_EQ(Hero().coins, 3);
    EXPECT_EQ(Preferences::GetInt("Item_Energy"), 2);
}

}  // namespace
}  // namespace game
