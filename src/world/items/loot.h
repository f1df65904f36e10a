#pragma once

#include <string>
#include <vector>

#include "engine/core.h"

namespace game {

class NPCLoot;

/// The level's loot table. It rolls every enemy's loot as the level starts, so that the coin total is known.
class NPCLootHandler : public engine::Component {
public:
    /// One row of loot. Random ranges leave out their maximum.
    struct NPCLootBase {
        struct LootItem {
            std::string name;
            /// The pickup to drop.
            engine::Template preff;
            /// In percent.
            float chance = 0;
            int expectedItems = 0;
            bool useRandomRange = false;
            int expectedItemsMin = 0;
            int expectedItemsMax = 0;
        };

        std::string title;
        int expectedCoins = 0;
        bool useRandomRange = false;
        int expectedCoinsMin = 0;
        int expectedCoinsMax = 0;
        std::vector<LootItem> itemsForDrop;
    };

    static inline engine::Ref<NPCLootHandler> lootHandler;

    engine::Template coinPreff;
    /// The bouncing wrapper that each drop travels in.
    engine::Template itemDropPreff;
    /// One row for each `NPCLoot::NPCRank`.
    std::vector<NPCLootBase> lootBase;

    static void RiseLoot(const NPCLoot& loot);
    void GenerateRandomLoot(NPCLoot& loot) const;
    void CreateJumpingObject(const engine::Template& itemToAdd, engine::Vec2 position) const;

private:
    void OnCreate() override;
    void OnStart() override;
};

/// What an enemy leaves behind.
class NPCLoot : public engine::Component {
public:
    enum class NPCRank { VERYEASY, EASY, AVERAGE, DIFFICULT, IMPOSSIBLE, BOSS };
    enum class NPCLootType {
        DEFAULT,      ///< Rolls the level's row for its rank.
        RECALCULATE,  ///< Rolls its own row.
        SOLID,        ///< Drops its own row as it stands.
    };

    NPCRank NPCrank = NPCRank::VERYEASY;
    NPCLootType lootType = NPCLootType::DEFAULT;
    /// Its own row, replaced by the outcome of the roll.
    NPCLootHandler::NPCLootBase lootBase;

    /// Releases the loot; nothing in a level without a loot table.
    void RiseLoot();
};

}  // namespace game
