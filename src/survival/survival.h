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

    static bool isSurvivalLevel() { return instance && instance->currentLevelID != kNoLevel; }
    static bool isPaused() { return instance && instance->paused; }
    /// Ends the run.
    static void OnCharacterDeath();
    /// Starts the run again from its first level.
    static void RestartSurvival();
    /// Gives the run up, for the main menu.
    static void ExitMenu();

private:
    void OnCreate() override { instance = this; }
};

}  // namespace game
