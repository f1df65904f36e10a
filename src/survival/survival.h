#pragma once

#include "engine/core.h"
#include "hero/char_handler.h"

namespace game {

/// The controller of a survival run.
class Survival : public engine::Component {
public:
    static constexpr int kNoLevel = -1;

    static inline engine::Ref<Survival> instance;

    int currentLevelID = kNoLevel;
    CharChoice::Difficult currentDifficult = CharChoice::Difficult::EASY;
    bool paused = false;
    int unitsLeft = 0;

    static bool isSurvivalLevel() { return instance && instance->currentLevelID != kNoLevel; }
    static bool isPaused() { return instance && instance->paused; }
    /// An enemy that the run spawned has died.
    static void ReduceSurvivalUnits();
    /// Hears of an enemy's award. A run pays by the level, so it counts for nothing.
    static void AddCoins(int /*count*/) {}
    /// Ends the run.
    static void OnCharacterDeath();
    /// Starts the run again from its first level.
    static void RestartSurvival();
    /// Gives the run up, for the main menu.
    static void ExitMenu();

private:
    void OnCreate() override { instance = this; }
};

/// Marks an enemy that the run has spawned.
class SurvivalUnit : public engine::Component {};

}  // namespace game
