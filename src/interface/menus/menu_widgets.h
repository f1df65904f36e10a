#pragma once

#include "engine/core.h"

namespace engine {
class Animator;
}

namespace game {

/// Shows the game's logo the first time that the menu opens, and not on coming back from a level.
class UIGameLogo : public engine::Component {
public:
    static inline bool isLoaded = false;

    engine::Ref<engine::GameObject> logoGroup;

private:
    void OnEnable() override;
};

/// The panel for the wait on a saved game from the cloud.
class UIWaitForLoading : public engine::Component {
public:
    static inline engine::Ref<UIWaitForLoading> loading;

    engine::Ref<engine::GameObject> mainPanel;
    engine::Ref<engine::Animator> panelAnimator;
    engine::Ref<engine::GameObject> errorText;
    engine::Ref<engine::GameObject> successText;

    // What the online service reports. A cloud load runs in the background, so none of it opens the panel.
    static void ShowLoading() {}
    static void EndOK() {}
    static void EndWithError() {}
    static void ForcedEnd() {}

    void Open();
    void CloseWithSuccess() { CloseWith(true); }
    void CloseWithError() { CloseWith(false); }
    void CloseAtOnce();
    void Hide() { mainPanel->SetActive(false); }

private:
    void OnCreate() override { loading = this; }

    void CloseWith(bool success);
};

/// Offers the tutorial until the player has taken it or turned it down.
class UITutorialHandler : public engine::Component {
public:
    /// A build index.
    int tutorialLevelID = 0;

    void TutorialStart();
    void DisableTutorial();
    void EnableTutorial();

private:
    void OnStart() override;
};

/// Opens a hidden panel once four buttons have been pressed as often as the setting "hiddenPanel.combination" says.
class OpenBusts : public engine::Component {
public:
    engine::Ref<engine::GameObject> Bustst;

    int HP = 0;
    int MP = 0;
    int NE = 0;
    int Cake = 0;

    void HPbus() { ++HP; }
    void MPMana() { ++MP; }
    void Neuyaz() { ++NE; }
    void Cakes() { ++Cake; }
    /// Tries the combination. Every try takes a press off each counter.
    void Skip();
};

}  // namespace game
