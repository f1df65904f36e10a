#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core.h"

namespace engine {
class Animator;
class AudioSource;
class Outline;
}  // namespace engine

// Small screens that buttons alone drive.

namespace game {

class SettingManager;

/// Odd jobs for buttons: changing scenes, quitting, stopping the clock and switching the sound.
class Ui_manager : public engine::Component {
public:
    /// Whether it has stopped the clock. A level's pause is `UIPauseManager`'s.
    static inline bool isPaused = false;

    /// The notice that the sound is off.
    engine::Ref<engine::GameObject> vklecrana;
    engine::Ref<SettingManager> manager;

    static void Navigate(int scene);
    void NavigateTo(int scene) { Navigate(scene); }
    void ReloadCurrent();
    /// Goes to the scene of the next build index.
    void DelaySwapLevel();
    void ExitGame();

    void PauseGame();
    void UnPauseGame();

    void EnableBoolAnimator(engine::Ref<engine::Animator> anim);
    void DisableBoolAnimator(engine::Ref<engine::Animator> anim);
    void Menu(engine::Ref<engine::Animator> anim) { DisableBoolAnimator(anim); }

    /// Sound off.
    void vkle();
    /// Sound on.
    void vekl();

private:
    void SetSoundOn(bool on);
};

/// A main menu of three panels, which opens levels without the loading screen.
class Glavnoemenu : public engine::Component {
public:
    engine::Sound Click;
    engine::Ref<engine::AudioSource> source;
    /// The level chooser, the level panel and the main panel.
    engine::Ref<engine::GameObject> levelChanger;
    engine::Ref<engine::GameObject> levelgame;
    engine::Ref<engine::GameObject> Osnovnoemenu;

    void Levelbuttons(int level);
    void OnclickStart() { levelChanger->SetActive(true); }
    void Exit() { levelChanger->SetActive(false); }
    void OnclickStartGame() { ShowLevelPanel(true); }
    void OnclickBackMenu() { ShowLevelPanel(false); }
    void OnclickExit();

private:
    void OnFrame() override;

    void ShowLevelPanel(bool shown);
};

/// Picks a hero among presets, and then a difficulty.
class UICharChoice : public engine::Component {
public:
    struct UICharPresset {
        /// The hero's id.
        int ID = 0;
        // What marks it as chosen.
        engine::Ref<engine::GameObject> animation;
        engine::Ref<engine::Outline> outline;
    };

    /// Either may be left out where the menu's own panels take turns.
    engine::Ref<engine::GameObject> charsPanel;
    engine::Ref<engine::GameObject> diffPanel;
    std::vector<UICharPresset> chars;

    int currentID = 0;
    int diffID = 0;

    /// Whether the preference of that name is set; an empty name asks for nothing.
    static bool CheckCondition(const std::string& condition);

    void SetCharChoice(int ID);
    void ApplyChoice();
    void SetDiffChoice(int ID);
    void ApplyAll();

private:
    /// False when no preset has that id.
    bool Mark(int ID, bool chosen);
    void ShowPanels(bool difficulty);
};

/// Holds the template that a developer's overlay takes its look from.
class CustomGUI : public engine::Component {
public:
    static inline engine::Ref<CustomGUI> gui;

    engine::Template customSkin;

private:
    void OnEnable() override { gui = this; }
};

}  // namespace game
