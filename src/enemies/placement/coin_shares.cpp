/*
 * Waits 60 frames, then on each later frame reads the level's coin total and gives each tagged
 * enemy with a priority from 1 to 4 its share of it.
 */
#include "enemies/placement/coin_shares.h"

#include <algorithm>

#include "enemies/conditions.h"
#include "interface/results/level_info.h"

namespace game {

using namespace engine;

namespace {

/// By then the level has rolled its loot.
constexpr int kSettlingFrames = 60;
constexpr int kTopPriority = 4;
constexpr int kPercentPerPriority = 10;

}  // namespace

DESCRIBE(enemy_coins, FIELDS(priority, coins));
DESCRIBE(enemy_manager, STATE(all_coins, Max_priority));

void enemy_manager::OnFrame() {
    if (timer < kSettlingFrames) {
        ++timer;
        return;
    }
    if (const Ref<GameObject> exit = FindByName("NextLevel")) {
        if (const Ref<UILevelInfo> level = exit->Get<UILevelInfo>()) all_coins = level->coinsCountOfMonsters;
    }
    for (const Ref<GameObject>& monster : FindAllByTag(kMonsterTag)) {
        const Ref<enemy_coins> share = monster->Get<enemy_coins>();
        if (!share) continue;
        // A priority above 4 still raises the maximum, though its coins stay untouched.
        Max_priority = std::max(Max_priority, share->priority);
        if (share->priority < 1 || share->priority > kTopPriority) continue;
        // The integer division comes first, so only whole hundreds count: 250 coins at priority 3
        // give 2 * 10 * 3 = 60.
        share->coins = all_coins / 100 * kPercentPerPriority * share->priority;
    }
}

}  // namespace game
