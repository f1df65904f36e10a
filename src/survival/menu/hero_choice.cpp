/*
 * Decides which survival heroes can be picked, and passes a picked one on to the menu's record and
 * to the hero screen. The lock state comes from preferences: it is read on creation to darken the
 * figures, and again on each selection.
 */
#include "survival/menu/hero_choice.h"

#include "engine/render/sprite.h"
#include "engine/ui.h"
#include "interface/menus/menu_layout.h"
#include "interface/menus/menu_panels.h"
#include "platform/preferences.h"
#include "survival/menu/game_choice.h"
#include "survival/menu/hero_screen.h"
#include "survival/survival.h"

namespace game {
using namespace engine;

DESCRIBE(UISurvivalManager,
         FIELDS(survivalCharacter, tovinSystem, siviIdle, siviButton, siviLocker, zorunIdle, zorunButton, zorunLocker),
         METHODS(SelectCharacterID), STATICS(survivalManager));

namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f};

// A hero without an unlock key is open from the start; one with a key stays locked while its
// preference reads 0.
bool IsLocked(CharChoice::Char hero) {
    const auto key = Survival::UnlockKey(hero);
    return key && platform::Preferences::GetInt(*key) == 0;
}

void ShowLocked(Sprite& figure, Image& button, GameObject& locker) {
    figure.color = kBlack;
    button.color = kGrey;
    locker.SetActive(true);
}

}  // namespace

void UISurvivalManager::OnCreate() {
    survivalManager = this;
    if (IsLocked(CharChoice::Char::SIVI)) ShowLocked(*siviIdle, *siviButton, *siviLocker);
    if (IsLocked(CharChoice::Char::DOVAN)) ShowLocked(*zorunIdle, *zorunButton, *zorunLocker);
}

void UISurvivalManager::SelectCharacterID(int ID) {
    const auto hero = static_cast<CharChoice::Char>(ID);
    if (hero < CharChoice::Char::ZORUN || hero > CharChoice::Char::DOVAN)
        return Log::Warning("There is no hero {}", ID);
    // Returns before anything changes, so a press on a locked hero leaves the recorded hero as he
    // was.
    if (IsLocked(hero)) return;
    UITotalMenuManager::OpenMenu(kSurvivalHeroPanel);
    // OnHeroReady takes the hero from this record, so it must name the one shown.
    tovinSystem->myChar = hero;
    survivalCharacter->ShowCharacterView(hero);
}

}  // namespace game
