#pragma once

#include <vector>

#include "engine/core.h"
#include "hero/char_handler.h"
#include "survival/arena/arena.h"

namespace game {

class Enemy;

/// One level of a run, as a designer sets it in a template: where it is played, for how long, and against whom.
class SurvivalLevel : public engine::Component {
public:
    /// A wave.
    struct EnemyData {
        engine::TemplateOf<Enemy> enemyPreff;
        int enemiesCount = 0;
        EnemySpawnerType spawnerType = EnemySpawnerType::Ground;
        /// The second of the wave clock at which it comes.
        int timerForEnemySpawn = 0;
        /// The lowest difficulty that has it.
        CharChoice::Difficult difficult = CharChoice::Difficult::HARD;

        bool PlaysOn(CharChoice::Difficult run) const { return difficult <= run; }
    };

    /// The first second of the wave clock that has events.
    static constexpr int kFirstTick = 1;

    GeneratorContentSetting contentSetting = GeneratorContentSetting::None;
    /// The time limit.
    float timeBeforeLoose = 60;
    /// Created as the level is set up.
    engine::Template objectForAwake;
    /// Created at the second `timerForObjectSpawn` of the wave clock.
    engine::Template objectForTimer;
    int timerForObjectSpawn = 0;
    int goldForLevelEasy = 0;
    int goldForLevelHard = 0;
    /// Asks for an advert, which no level waits for.
    bool showAD = false;
    std::vector<EnemyData> enemies;

    /// The second of the first wave that is not earlier than `tick`; the time limit when there is none.
    int GetNextFilledTickAfter(int tick, CharChoice::Difficult difficult) const;
    /// Some wave names no enemy.
    bool IsEmptyEnemies() const;
    int CountUnits(CharChoice::Difficult difficult) const;

    /// The wave clock skips the seconds between two waves when the field is clear. This refuses a level that could
    /// lose a wave, its title or its timed object that way.
    void Validate() const override;
};

}  // namespace game
