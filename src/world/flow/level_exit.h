#pragma once

#include "engine/core.h"

namespace game {

/// The level's exit: it opens the results screen, and leaves the level when that hands back.
class NextLevel : public engine::Component {
public:
    static inline engine::Ref<NextLevel> level;

    /// The build index of the scene that follows.
    int nextLevel = 0;
    /// Leaving unlocks nothing on the map.
    bool dontOpenLevel = false;
    bool showRateMessage = false;
    bool showRateMessageWithText = false;

    /// Opens the results screen.
    static void TriggerNextLevel();
    /// Goes on after the results screen, by way of the rate prompt where the exit asks for it.
    static void StartNextLevel();
    /// Banks the coin pool, unlocks the next level and asks for its scene.
    void Leave();

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Lets an animation event end the level.
class FinishLevel : public engine::Component {
public:
    void Onstatisctic();
};

}  // namespace game
