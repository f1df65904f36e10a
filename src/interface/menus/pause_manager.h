#pragma once

#include "engine/core.h"

namespace engine {
class Animator;
}

namespace game {

/// The pause window, and the owner of the flag that everything in a level tests before it moves. The clock itself
/// never stops.
class UIPauseManager : public engine::Component {
public:
    static inline engine::Ref<UIPauseManager> manager;

    /// On the window's object. A menu scene, which only needs its sounds heard, has none.
    engine::Ref<engine::Animator> window;
    /// The game counts as paused while an advert keeps this active.
    engine::Ref<engine::GameObject> adLoading;
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::GameObject> tutorialPanel;
    engine::Ref<engine::GameObject> modalExitSettingsPanel;

    bool isLockByScene = false;
    bool isInternetEnabled = false;

    /// From the moment the window starts to open until it has closed.
    static bool isPaused();
    /// The same, but also true in a scene without a manager.
    static bool IsActive();
    /// A dialogue, a camera flight, the results or an online service has the screen, so that neither this window nor
    /// the bag may open.
    static bool IsScreenTaken();
    static void Lock();
    static void UnLock();

    void ToggleWindow();
    void RestartFromPoint();
    void RestartLevel();
    void ExitMenu();
    void ExitGame();
    /// Asks whether to leave the level for the menu's input settings.
    void InputSettingsModal();
    void InputSettingsAnswer(bool answer);
    void ShowTutorialPanel();
    void HideTutorialPanel();
    void SetInternetStatus(bool status) { isInternetEnabled = status; }
    void LateHide();

private:
    void OnCreate() override;
    void OnStart() override;

    bool IsWindowShown() const;
    void Open();
    void Close();
};

}  // namespace game
