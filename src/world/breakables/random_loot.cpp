/*
 * Rolls a broken object's drop table when DestroyObject calls OnDestroyInvoke, creates at most one
 * item per search, and adds to an achievement whether or not anything dropped.
 */
#include "world/breakables/random_loot.h"

#include "online/achievements/achievement_manager.h"

namespace game {
using namespace engine;
namespace {

constexpr int kMaxRolls = 11;
constexpr int kAchievementPoints = 10;

float RollPercent() {
    // Gives whole numbers from 0 to 100: a draw of 437 becomes 43.7 and then 44, which a row
    // passes with a chance of 44 or more.
    return static_cast<float>(RoundToInt(Random::Range(1.0f, 1000.0f) * 0.1f));
}

}  // namespace

DESCRIBE(RandomLoot::RandomLootData, FIELDS(title, chance, item, offset));
DESCRIBE(RandomLoot, FIELDS(loot));

void RandomLoot::OnStart() {
    if (loot.empty()) RemoveComponent();
}

void RandomLoot::OnDestroyInvoke() {
    SearchForLoot();
    AchievementManager::SetData("Sam_001", "Samaster", kAchievementPoints);
}

void RandomLoot::SearchForLoot() {
    // The limit belongs to the component, not to the call, and it ends the search when no row ever
    // passes.
    while (_calls < kMaxRolls) {
        ++_calls;
        auto candidates = loot;
        std::erase_if(candidates, [roll = RollPercent()](const RandomLootData& row) { return row.chance < roll; });
        if (candidates.empty()) continue;
        const RandomLootData& drop = candidates[Random::Range(0, static_cast<int>(candidates.size()) - 1)];
        drop.item.CreateAt(Position() + drop.offset);
        return;
    }
}

}  // namespace game
