#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core.h"
#include "engine/render/picture.h"
#include "hero/char_handler.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The survival scene's overlay: what is left of the level, the countdown before it, and the window that ends it.
/// The static entry points do nothing without it.
class UISurvival : public engine::Component {
public:
    static inline engine::Ref<UISurvival> survival;

    engine::Ref<engine::Text> enemiesCounter;
    engine::Ref<engine::Text> timerCounter;
    engine::Ref<engine::Image> buffIcon;
    /// A bonus takes the first whose name holds its own.
    std::vector<engine::Picture> buffIcons;

    // The countdown.
    engine::Ref<engine::GameObject> pauseBack;
    engine::Ref<engine::Text> pauseTimer;
    engine::Sound countdownSound;

    // The two windows, and their heroes. Each figure has a parent of its own, which is what gets shown.
    engine::Ref<engine::GameObject> winWindow;
    engine::Ref<engine::GameObject> looseWindow;
    engine::Ref<engine::Animator> zorunWin, siviWin, dovanWin;
    engine::Ref<engine::Animator> zorunLoose, siviLoose, dovanLoose;

    // What the windows share.
    engine::Ref<engine::Text> totalTime;
    engine::Ref<engine::Text> goldCounter;
    engine::Ref<engine::Text> nextLevelTimer;
    engine::Ref<engine::GameObject> goldPanel;
    engine::Ref<engine::GameObject> buttonMenu;
    engine::Ref<engine::GameObject> buttonRestart;

    static void UpdateValues(std::string enemiesCounter, std::string timerCounter);
    /// Hides the countdown at zero and below.
    static void UpdatePauseTimer(float timer);
    static void ShowWin(CharChoice::Char character, int totalTime, float nextLevelTime, int goldCount);
    static void ShowLoose(CharChoice::Char character, int totalTime, float nextLevelTime, int goldCount);

    void RestartSurvival();
    void ExitMenu();

private:
    /// What tells one result from the other.
    struct Outcome {
        engine::Ref<engine::GameObject> window;
        engine::Ref<engine::Animator> figure;
        const char* totalTimeKey;
        const char* countdownKey;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void ShowResult(const Outcome& outcome, int seconds, float delay, int gold);
    void ShowNextLevelTime();
    void HideButtons();

    /// The wording of the open window's countdown; empty until one opens.
    std::string nextLevelText;
    float nextLevelTime = 0;
};

}  // namespace game
