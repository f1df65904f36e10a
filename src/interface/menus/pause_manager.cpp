/*
 * Opens and closes the pause window, tells other code whether the game is paused, and carries out
 * the window's restart and exit buttons. ToggleWindow is the way in for both directions: it opens
 * only when nothing else holds the screen and the bag is closed. Closing takes two steps, since
 * the window stays active until LateHide ends its animation. The hero is locked on opening and
 * freed as soon as closing begins.
 */
#include "interface/menus/pause_manager.h"

#include "engine/animation/animator.h"
#include "foundation/input/rebinding_screen.h"
#include "foundation/loading/scene_loader.h"
#include "hero/char_handler.h"
#include "hero/character.h"
#include "hero/scripted_hero.h"
#include "interface/dialogue/portrait_dialogue.h"
#include "interface/dialogue/speech_bubbles.h"
#include "interface/hud/inventory.h"
#include "interface/results/level_end.h"
#include "online/connection_gate.h"
#include "platform/device.h"
#include "platform/services/adverts.h"
#include "survival/survival.h"

namespace game {
using namespace engine;
using platform::Device;

namespace {

constexpr float kClosingTime = 0.6f;

}  // namespace

// Differs from IsActive where the scene has no manager: that one then says true, this one false.
// The advert's loading panel counts as a pause in both.
bool UIPauseManager::isPaused() {
    return manager && manager->window && IsActive();
}

bool UIPauseManager::IsActive() {
    return !manager || manager->IsWindowShown() || (manager->adLoading && manager->adLoading->IsActiveSelf());
}

bool UIPauseManager::IsScreenTaken() {
    const Ref<Character> hero = Character::activeCharacter;
    return UIPortretDialogs::isEnabled || UIDialogs::isEnabled() || UILevelEnd::isActive() ||
           (hero && hero->tempCamera) || UIAuthManager::isVisible() || platform::Adverts::Active().IsShowingVideo();
}

void UIPauseManager::Lock() {
    if (manager) manager->isLockByScene = true;
}

void UIPauseManager::UnLock() {
    if (manager) manager->isLockByScene = false;
}

void UIPauseManager::OnCreate() {
    manager = this;
    if (window) window->Owner().SetActive(false);
}

/// The spawner is looked at only now, when it has been created whatever the order of the scene's objects.
void UIPauseManager::OnStart() {
    const Ref<CharHandler> spawner = CharHandler::charHandler;
    // The scene starts locked unless it has a spawner that allows video adverts; Lock and UnLock
    // change this later.
    isLockByScene = !spawner || !spawner->showVideoAd;
    if (!spawner || !spawner->showControlls || Device::IsPhone()) return;
    ToggleWindow();
    // Must follow the toggle, because Open hides the tutorial panel.
    ShowTutorialPanel();
}

bool UIPauseManager::IsWindowShown() const {
    return window && window->Owner().IsActiveSelf();
}

void UIPauseManager::ToggleWindow() {
    // Still true while the closing animation plays, so a toggle in that time goes to Close, which
    // ignores it, and does not open the window again.
    if (IsWindowShown()) {
        Close();
    } else if (window && !IsScreenTaken() && !UIGameInventory::IsActive()) {
        Open();
    }
}

void UIPauseManager::Open() {
    tutorialPanel->SetActive(false);
    modalExitSettingsPanel->SetActive(false);
    window->Owner().SetActive(true);
    window->Play("Rise");
    button->SetActive(false);
    LockHero(true);
}

void UIPauseManager::Close() {
    // Keeps a second press from starting the animation over and queuing another LateHide. The name
    // must be the same string that CallAfter gets below.
    if (HasPendingCall("LateHide")) return;
    window->Play("Down");
    CallAfter("LateHide", kClosingTime);
    LockHero(false);
    button->SetActive(true);
}

void UIPauseManager::LateHide() {
    window->Owner().SetActive(false);
}

void UIPauseManager::RestartFromPoint() {
    if (Character::activeCharacter) Character::activeCharacter->Restart();
    // Closes the window when the restart was chosen from it. This also frees the hero.
    ToggleWindow();
}

void UIPauseManager::RestartLevel() {
    // Loading the current scene again is the whole restart of a story level; a survival level has
    // its own.
    if (!Survival::isSurvivalLevel()) return LoadingSceneManager::LoadScene(Scenes::CurrentIndex());
    Log::Info("Survival restart!");
    Survival::RestartSurvival();
}

void UIPauseManager::ExitMenu() {
    // Survival does its own leaving, so neither the scene change nor the toggle below runs for it.
    if (Survival::isSurvivalLevel()) return Survival::ExitMenu();
    LoadingSceneManager::LoadScene(kMainMenuScene);
    ToggleWindow();
}

void UIPauseManager::ExitGame() {
    Device::Quit();
}

void UIPauseManager::InputSettingsModal() {
    modalExitSettingsPanel->SetActive(true);
}

void UIPauseManager::InputSettingsAnswer(bool answer) {
    if (answer) {
        // Set before leaving, so that the request is already in place when the next scene starts.
        InputSettingsHandler::openInputSettings = true;
        ExitMenu();
    }
    modalExitSettingsPanel->SetActive(false);
}

void UIPauseManager::ShowTutorialPanel() {
    tutorialPanel->SetActive(true);
}

void UIPauseManager::HideTutorialPanel() {
    // Closes the whole window, not just the panel, which stays switched on inside it until the
    // next Open hides it.
    ToggleWindow();
}

DESCRIBE(UIPauseManager, FIELDS(window, adLoading, button, tutorialPanel, modalExitSettingsPanel),
         METHODS(ToggleWindow, RestartFromPoint, RestartLevel, ExitMenu, ExitGame, InputSettingsModal,
                 InputSettingsAnswer, ShowTutorialPanel, HideTutorialPanel, SetInternetStatus, LateHide, Lock, UnLock),
         STATE(isPaused, IsActive, isLockByScene, isInternetEnabled), STATICS(manager));

}  // namespace game
