/*
 * Answers what the clocks ask of a level's wave list, and checks the rules that those answers rest
 * on. The lookup takes the first match, which is the earliest wave only because Validate demands
 * ascending order.
 */
#include "survival/survival_level.h"

#include <algorithm>
#include <stdexcept>

#include "enemies/enemy.h"

namespace game {
using namespace engine;

DESCRIBE(SurvivalLevel::EnemyData, FIELDS(enemyPreff, enemiesCount, spawnerType, timerForEnemySpawn, difficult));
DESCRIBE(SurvivalLevel, FIELDS(contentSetting, timeBeforeLoose, objectForAwake, objectForTimer, timerForObjectSpawn,
                               goldForLevelEasy, goldForLevelHard, showAD, enemies));

// With waves at 1, 10 and 25 and a limit of 60, tick 4 gives 10, tick 10 gives 10 itself, and tick
// 26 gives 60. Waves that the difficulty leaves out are passed over.
int SurvivalLevel::GetNextFilledTickAfter(int tick, CharChoice::Difficult difficult) const {
    const auto next = std::ranges::find_if(enemies, [&](const EnemyData& wave) {
        return wave.enemyPreff && wave.timerForEnemySpawn >= tick && wave.PlaysOn(difficult);
    });
    return next != enemies.end() ? next->timerForEnemySpawn : FloorToInt(timeBeforeLoose);
}

// An empty list gives false, since there is no wave that lacks an enemy.
bool SurvivalLevel::IsEmptyEnemies() const {
    return std::ranges::any_of(enemies, [](const EnemyData& wave) { return !wave.enemyPreff; });
}

int SurvivalLevel::CountUnits(CharChoice::Difficult difficult) const {
    int units = 0;
    for (const EnemyData& wave : enemies) units += wave.PlaysOn(difficult) ? wave.enemiesCount : 0;
    return units;
}

void SurvivalLevel::Validate() const {
    const auto require = [](bool holds, const char* rule) {
        if (!holds) throw std::invalid_argument(rule);
    };
    // What is on easy is on hard too.
    const auto alwaysHasWaveAt = [this](int tick) {
        return std::ranges::any_of(enemies, [tick](const EnemyData& wave) {
            return wave.timerForEnemySpawn == tick && wave.PlaysOn(CharChoice::Difficult::EASY);
        });
    };
    const auto hasUnits = [](const EnemyData& wave) { return wave.enemiesCount > 0; };

    require(!IsEmptyEnemies() && std::ranges::all_of(enemies, hasUnits), "every wave needs an enemy and a count");
    require(std::ranges::is_sorted(enemies, {}, &EnemyData::timerForEnemySpawn), "waves must be in ascending order");
    // The lookup must stand first: it fails on an empty list, so front() here and back() in the
    // next rule have an element to read.
    require(alwaysHasWaveAt(kFirstTick) && enemies.front().timerForEnemySpawn == kFirstTick,
            "the first wave must be at second 1, on easy too");
    // The comparison is strict: with a limit of 60 the last wave may come at 59.
    require(enemies.back().timerForEnemySpawn < FloorToInt(timeBeforeLoose), "waves must come before the time limit");
    require(!objectForTimer || alwaysHasWaveAt(timerForObjectSpawn),
            "the timed object must share its second with a wave, on easy too");
}

}  // namespace game
