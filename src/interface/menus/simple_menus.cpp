/*
 * Answers button presses for three unrelated components: general scene, clock and sound actions, a
 * main menu of panels, and the choice of hero and difficulty. Scene changes from the first go
 * through LoadingSceneManager by way of Navigate, while the main menu loads its levels directly.
 * The choice runs in two stages: picking a hero only moves the mark until ApplyChoice hands the id
 * to CharChoice and swaps the panels, but picking a difficulty applies it at once.
 */
#include "interface/menus/simple_menus.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/ui.h"
#include "foundation/loading/scene_loader.h"
#include "foundation/settings/settings_screen.h"
#include "hero/char_handler.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace game {
using namespace engine;
using platform::Device;

namespace {

// Must match the name of the bool parameter in the animators that buttons pass in.
constexpr const char* kShownFlag = "IsDisplayed";

}  // namespace

void Ui_manager::Navigate(int scene) {
    LoadingSceneManager::LoadScene(scene);
}

void Ui_manager::ReloadCurrent() {
    Navigate(Scenes::CurrentIndex());
}

void Ui_manager::DelaySwapLevel() {
    Navigate(Scenes::CurrentIndex() + 1);
}

void Ui_manager::ExitGame() {
    Device::Quit();
}

void Ui_manager::PauseGame() {
    Time::scale = 0;
    isPaused = true;
}

// Pauses do not nest: one call ends any number of PauseGame calls, and the scale returns to 1
// rather than to its earlier value.
void Ui_manager::UnPauseGame() {
    Time::scale = 1;
    isPaused = false;
    Widgets::ClearFocus();
}

void Ui_manager::EnableBoolAnimator(Ref<Animator> anim) {
    anim->SetBool(kShownFlag, true);
}

void Ui_manager::DisableBoolAnimator(Ref<Animator> anim) {
    anim->SetBool(kShownFlag, false);
}

void Ui_manager::vkle() {
    SetSoundOn(false);
}

void Ui_manager::vekl() {
    vklecrana->SetActive(false);
    SetSoundOn(true);
}

// Switches the whole object that carries the sound source instead of changing a volume. Without a
// manager nothing is switched, though vekl has hidden its notice by then.
void Ui_manager::SetSoundOn(bool on) {
    if (manager) manager->AllSoundSource->Owner().SetActive(on);
}

void Glavnoemenu::Levelbuttons(int level) {
    Scenes::Load(level);
}

void Glavnoemenu::OnclickExit() {
    Device::Quit();
    source->PlayOnce(Click);
}

// Escape does the same as the Exit button. A menu that lacks one of the three panels ignores the
// key.
void Glavnoemenu::OnFrame() {
    if (levelChanger && levelgame && Osnovnoemenu && Input::WentDown(KeyCode::Escape)) Exit();
}

void Glavnoemenu::ShowLevelPanel(bool shown) {
    levelgame->SetActive(shown);
    Osnovnoemenu->SetActive(!shown);
}

bool UICharChoice::CheckCondition(const std::string& condition) {
    return condition.empty() || platform::Preferences::GetInt(condition) > 0;
}

// The new preset is marked first, so an unknown id leaves the old choice as it was. Going from 2
// to 5 marks 5, stores 5 and then unmarks 2; picking 5 again stops before the unmarking, which
// would clear its own mark.
void UICharChoice::SetCharChoice(int ID) {
    if (Mark(ID, true) && ID != currentID) Mark(std::exchange(currentID, ID), false);
}

bool UICharChoice::Mark(int ID, bool chosen) {
    const auto preset = std::ranges::find(chars, ID, &UICharPresset::ID);
    if (preset == chars.end()) return false;
    preset->animation->SetActive(chosen);
    preset->outline->SetEnabled(chosen);
    return true;
}

void UICharChoice::ApplyChoice() {
    if (currentID < 0) return;
    CharChoice::SetChar(currentID);
    ShowPanels(true);
}

void UICharChoice::SetDiffChoice(int ID) {
    diffID = ID;
    ApplyAll();
}

// Passing false to ShowPanels hides both panels, since the hero panel is hidden in either case.
void UICharChoice::ApplyAll() {
    if (diffID < 0) return;
    CharChoice::SetDifficult(diffID);
    ShowPanels(false);
}

void UICharChoice::ShowPanels(bool difficulty) {
    if (charsPanel) charsPanel->SetActive(false);
    if (diffPanel) diffPanel->SetActive(difficulty);
}

DESCRIBE(Ui_manager, FIELDS(vklecrana, manager), STATICS(isPaused),
         METHODS(Navigate, NavigateTo, ReloadCurrent, DelaySwapLevel, ExitGame, PauseGame, UnPauseGame,
                 EnableBoolAnimator, DisableBoolAnimator, Menu, vkle, vekl));
DESCRIBE(Glavnoemenu, FIELDS(Click, source, levelChanger, levelgame, Osnovnoemenu),
         METHODS(Levelbuttons, OnclickStart, Exit, OnclickStartGame, OnclickBackMenu, OnclickExit));
DESCRIBE(UICharChoice::UICharPresset, FIELDS(ID, animation, outline));
DESCRIBE(UICharChoice, FIELDS(charsPanel, diffPanel, chars), STATE(currentID, diffID),
         METHODS(CheckCondition, SetCharChoice, ApplyChoice, SetDiffChoice, ApplyAll));
DESCRIBE(CustomGUI, FIELDS(customSkin), STATICS(gui));

}  // namespace game
