/*
 * Holds four small menu pieces that share no state: the logo, the loading panel, the tutorial
 * offer and a hidden panel opened by a combination of presses. The tutorial's answer is kept in
 * the preferences and so outlasts the session, while the logo's flag is a static that lasts only
 * as long as the program runs.
 */
#include "interface/menus/menu_widgets.h"

#include "engine/animation/animator.h"
#include "foundation/loading/scene_loader.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace game {
using namespace engine;
using platform::Preferences;

namespace {

constexpr float kResultShowTime = 1.4f;
constexpr std::string_view kTutorialKey = "TutorialDisabled";
constexpr int kTutorialDeclined = 10;

void StoreTutorialState(int state) {
    Preferences::SetInt(kTutorialKey, state);
    Preferences::Save();
}

}  // namespace

void UIGameLogo::OnEnable() {
    // The exchange sets the flag and returns its old value in one step, so only the first enabling
    // finds it false.
    if (!std::exchange(isLoaded, true)) logoGroup->SetActive(true);
}

void UIWaitForLoading::Open() {
    mainPanel->SetActive(true);
    panelAnimator->Play("Rise");
}

void UIWaitForLoading::CloseWith(bool success) {
    successText->SetActive(success);
    errorText->SetActive(!success);
    panelAnimator->Play("Down");
    // The result stays readable while the panel goes down. The call is made by name, so renaming
    // Hide means changing this string too.
    CallAfter("Hide", kResultShowTime);
}

void UIWaitForLoading::CloseAtOnce() {
    successText->SetActive(false);
    errorText->SetActive(false);
    Hide();
}

void UITutorialHandler::OnStart() {
    // Any number above 0 hides the offer, so the stored 10 does and the 0 from EnableTutorial does
    // not.
    if (Preferences::GetInt(kTutorialKey) > 0) Owner().SetActive(false);
}

void UITutorialHandler::TutorialStart() {
    // Taking the tutorial is stored just like turning it down, and before the scene changes.
    DisableTutorial();
    LoadingSceneManager::LoadScene(tutorialLevelID);
    Owner().SetActive(false);
}

void UITutorialHandler::DisableTutorial() {
    StoreTutorialState(kTutorialDeclined);
}

void UITutorialHandler::EnableTutorial() {
    StoreTutorialState(0);
}

void OpenBusts::Skip() {
    // The setting must match this text exactly, single spaces included: counters of 2, 0, 1 and 3
    // give "2 0 1 3". The subtraction comes after the test and may go below zero, so a second try
    // would compare "1 -1 0 2".
    const std::string pressed = fmt::format("{} {} {} {}", HP, MP, NE, Cake);
    if (pressed == platform::Settings::GetString("hiddenPanel.combination")) Bustst->SetActive(true);
    for (int* counter : {&HP, &MP, &NE, &Cake}) --*counter;
}

DESCRIBE(UIGameLogo, FIELDS(logoGroup), STATICS(isLoaded));
DESCRIBE(UIWaitForLoading, FIELDS(mainPanel, panelAnimator, errorText, successText), METHOD_AS("_ShowLoading", Open),
         METHOD_AS("_EndOK", CloseWithSuccess), METHOD_AS("_EndWithError", CloseWithError),
         METHOD_AS("_ForcedEnd", CloseAtOnce), METHODS(Hide), STATICS(loading));
DESCRIBE(UITutorialHandler, FIELDS(tutorialLevelID), METHODS(TutorialStart, DisableTutorial, EnableTutorial));
DESCRIBE(OpenBusts, FIELDS(Bustst), STATE(HP, MP, NE, Cake), METHODS(HPbus, MPMana, Neuyaz, Cakes, Skip));

}  // namespace game
