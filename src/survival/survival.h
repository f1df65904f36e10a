#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core.h"
#include "hero/char_handler.h"
#include "hero/character_ability.h"
#include "survival/survival_level.h"

namespace platform {
struct Leaderboard;
}

namespace game {

/// The controller of a survival run. It outlives the menu that it is made in, since each level of the run is a fresh
/// load of the survival scene.
///
/// survival.cpp starts and leaves a level; each other group of methods below has a file of its own.
class Survival : public engine::Component {
public:
    using Spawners = std::vector<engine::Ref<engine::GameObject>>;

    static constexpr int kNoLevel = -1;
    /// The levels whose wins unlock Sivi and Dovan, and the one that ends on the leaderboard.
    static constexpr int FIRST_ACT_END = 3;
    static constexpr int SECOND_ACT_END = 7;
    static constexpr int kFinalLevel = 9;
    /// Seconds from a result to the next level, or to the restart.
    static constexpr float LEVEL_EXIT_DELAY = 3;
    /// Seconds to get ready in, before a level runs and after the player has been away.
    static constexpr float kCountdown = 5;
    /// What a hero's `UnlockKey` holds once he has been won.
    static constexpr int kUnlocked = 100;

    static inline engine::Ref<Survival> instance;
    static inline int currentLevelID = kNoLevel;
    /// The whole seconds that the levels won so far have taken.
    static inline int survivalScore = 0;
    /// The enemies of the level's waves that are still to be killed, whether they have come yet or not.
    static inline int currentSurvivalUnits = 0;
    /// The level clock, which the time limit and the score go by.
    static inline float currentTimer = 0;
    /// The last second of the wave clock whose events have run.
    static inline int currentTick = 0;
    /// From a level's set-up until its result.
    static inline bool isSurvival = false;
    /// A phone's player has switched to something else.
    static inline bool isPaused = false;

    std::vector<engine::TemplateOf<SurvivalLevel>> survivalLevels;
    /// Shown where an enemy enters.
    engine::Template spawnEffect;

    engine::Ref<SurvivalLevel> currentLevel;
    CharChoice::Char currentCharacter = CharChoice::Char::ZORUN;
    CharChoice::Difficult currentDifficult = CharChoice::Difficult::EASY;
    SurvivalBuff survivalBuff = SurvivalBuff::None;
    /// The time limit of the level being played.
    float timeBeforeLoose = 0;
    /// What is left of the countdown.
    float exitPauseTimer = 0;
    /// The wave clock. It runs with the level clock, but jumps ahead when the field is clear.
    float enemiesTimer = 0;
    /// False from an accepted start request until that level is set up, so that a second request is dropped.
    bool isReadyForStart = true;

    /// From an accepted start request until the return to the menu.
    static bool isSurvivalLevel() { return currentLevelID != kNoLevel; }
    /// The preference that says whether a hero may enter. Zorun needs none, and the one that bears his name is Dovan's.
    static std::optional<std::string_view> UnlockKey(CharChoice::Char hero);
    static int coins() { return instance ? instance->runCoins : 0; }
    static void SetCoins(int value);
    /// Hears of an enemy's award. A run pays by the level, so it counts for nothing.
    static void AddCoins(int /*count*/) {}

    static void BeginSurvival(CharChoice::Char charChoice, CharChoice::Difficult difficult, SurvivalBuff survivalBuff);
    /// Starts again from the first level, without the bonus.
    static void RestartSurvival();
    /// Gives the run up, for the main menu.
    static void ExitMenu();
    /// The survival scene is there, and the level can be set up in it.
    static void OnSurvivalLoaded();

    void BeginLevel(int levelID, CharChoice::Char charChoice, CharChoice::Difficult difficult, SurvivalBuff buff);
    void NextLevel();
    void Restart() { RestartSurvival(); }
    void MoveMenu();

    // survival_waves.cpp

    static engine::Vec2 GetRandomSpawnPoint();
    /// A spawner that no enemy stands on, if there is one.
    static engine::Vec2 GetEmptySpawnerPoint(const Spawners& enemySpawners);

    // survival_result.cpp

    /// An enemy that the run spawned has died.
    static void ReduceSurvivalUnits();
    static void OnCharacterDeath();
    void LBDelay() { ShowLeaderBoard(currentDifficult); }

private:
    // survival.cpp
    void OnCreate() override;
    void OnApplicationFocus(bool focused) override;
    /// Nothing: the menu that holds it cannot show a run's levels, and the arena warms each one as it sets it up.
    void VisitCreatable(engine::ValueVisitor& /*visitor*/) override {}
    engine::Routine SafeDelay(CharChoice::Char charChoice);
    static void LoadLevel();
    engine::Routine SetUpLevel();
    void SetUpArena();
    void ResetClocks();
    void SetUpHero();

    // survival_waves.cpp
    void OnFrame() override;
    /// True while the level must wait for it.
    bool RunCountdown();
    void AdvanceClocks();
    void ShowProgress() const;
    void AwakeEventsForTick(int tick);
    void SpawnEnemyWithLogic(const engine::TemplateOf<Enemy>& enemyPreff, EnemySpawnerType enemySpawnerType) const;

    // survival_result.cpp
    /// Ends the level if it has been won, or its time is up.
    void CheckForLevelAim();
    void OnLevelAimResult(bool result);
    void Win();
    void Lose();
    /// Gives the amount.
    int PayGold() const;
    void UpdateLeaderBoard();
    void ReportScore();
    void OnScoreReported(bool accepted);
    void ShowLeaderBoardDelayed();
    void ShowLeaderBoard(CharChoice::Difficult difficult);
    void HandleScores(const std::optional<platform::Leaderboard>& leaderboard);
    /// The last level has been won, and the player has not left or started again since.
    bool IsRunComplete() const;

    int runCoins = 0;
};

/// Marks an enemy that the run has spawned.
class SurvivalUnit : public engine::Component {
public:
    void ReduceSurvivalUnits() { Survival::ReduceSurvivalUnits(); }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
};

}  // namespace game
