/*
 * Decides what each enemy drops and later releases it. At its start the handler rolls the loot of
 * the enemies it finds, writes each outcome back into the enemy's own row and adds the coins to
 * the level total. `RiseLoot` then only reads that row, so what drops matches what was counted.
 */
#include "world/items/loot.h"

#include "interface/results/level_info.h"

namespace game {
using namespace engine;
namespace {

using Row = NPCLootHandler::NPCLootBase;

constexpr int kPercent = 100;

/// The outcome of a row, as a row that leaves nothing to chance.
Row Roll(const Row& source) {
    // Starts blank: only the coin count and the items that passed are carried over, not the title
    // or the coin range.
    Row rolled;
    rolled.expectedCoins =
        source.useRandomRange ? Random::Range(source.expectedCoinsMin, source.expectedCoinsMax) : source.expectedCoins;
    // Copied, because the count may be overwritten below and the source can be a shared row of the
    // table.
    for (Row::LootItem item : source.itemsForDrop) {
        // The draw is a whole number from 0 to 99, so a chance of 99 or more always drops.
        if (item.chance < static_cast<float>(Random::Range(0, kPercent))) continue;
        if (item.useRandomRange) item.expectedItems = Random::Range(item.expectedItemsMin, item.expectedItemsMax);
        rolled.itemsForDrop.push_back(item);
    }
    return rolled;
}

}  // namespace

DESCRIBE(NPCLootHandler::NPCLootBase::LootItem,
         FIELDS(name, preff, chance, expectedItems, useRandomRange, expectedItemsMin, expectedItemsMax));
DESCRIBE(NPCLootHandler::NPCLootBase,
         FIELDS(title, expectedCoins, useRandomRange, expectedCoinsMin, expectedCoinsMax, itemsForDrop));
DESCRIBE(NPCLootHandler, FIELDS(coinPreff, itemDropPreff, lootBase), STATICS(lootHandler));

void NPCLootHandler::OnCreate() {
    lootHandler = this;
}

void NPCLootHandler::OnStart() {
    for (const auto& loot : FindAll<NPCLoot>()) GenerateRandomLoot(*loot);
}

void NPCLootHandler::GenerateRandomLoot(NPCLoot& loot) const {
    if (loot.lootType == NPCLoot::NPCLootType::RECALCULATE) loot.lootBase = Roll(loot.lootBase);
    if (loot.lootType == NPCLoot::NPCLootType::DEFAULT) {
        // The rank is the row's index, so the order of the enum must match the table: `BOSS` is 5
        // and needs a sixth row.
        const auto rank = static_cast<std::size_t>(loot.NPCrank);
        // Leaves the enemy's own row as it was and adds nothing to the total.
        if (rank >= lootBase.size()) return Log::Error("The loot table has no row for {}", NameOf(loot.NPCrank));
        loot.lootBase = Roll(lootBase[rank]);
    }
    // Reached by `SOLID` rows too, which skip both rolls above.
    if (UILevelInfo::levelInfo) UILevelInfo::levelInfo->coinsCountOfMonsters += loot.lootBase.expectedCoins;
}

void NPCLootHandler::RiseLoot(const NPCLoot& loot) {
    if (!lootHandler) return;
    const auto drop = [&loot](const Template& pickup, int count) {
        // Each unit becomes an object of its own; a count of zero drops nothing.
        for (int i = 0; i < count; ++i) lootHandler->CreateJumpingObject(pickup, loot.Position());
    };
    drop(lootHandler->coinPreff, loot.lootBase.expectedCoins);
    for (const Row::LootItem& item : loot.lootBase.itemsForDrop) drop(item.preff, item.expectedItems);
}

void NPCLootHandler::CreateJumpingObject(const Template& itemToAdd, Vec2 position) const {
    // The wrapper is created first, since the pickup is born as its child.
    itemToAdd.Create({.position = position, .parent = itemDropPreff.CreateAt(position)});
}

DESCRIBE_ENUM(NPCLoot::NPCRank, VERYEASY, EASY, AVERAGE, DIFFICULT, IMPOSSIBLE, BOSS);
DESCRIBE_ENUM(NPCLoot::NPCLootType, DEFAULT, RECALCULATE, SOLID);
DESCRIBE(NPCLoot, FIELDS(NPCrank, lootType, lootBase), METHODS(RiseLoot));

void NPCLoot::RiseLoot() {
    NPCLootHandler::RiseLoot(*this);
}

}  // namespace game
