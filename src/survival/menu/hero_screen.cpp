/*
 * Shows the chosen hero and leads the player through the questions before a survival run. The
 * handlers follow one another from OnHeroReady through type, difficulty and bonus, and
 * OnBuffResult hands the collected answers to Survival::BeginSurvival. The answers wait in the
 * component's fields, since a rewarded video may come between the last question and the start.
 */
#include "survival/menu/hero_screen.h"

#include "engine/animation/animator.h"
#include "foundation/text/ability_texts.h"
#include "interface/menus/menu_layout.h"
#include "interface/menus/menu_panels.h"
#include "online/callbacks.h"
#include "online/connection_gate.h"
#include "online/online_service.h"
#include "survival/menu/ability_widgets.h"
#include "survival/menu/game_choice.h"
#include "survival/survival.h"

namespace game {
using namespace engine;

DESCRIBE(UISurvivalCharacter::SurvivalAbilityContent, FIELDS(abilityType, Title, icon, upgradePrice));
DESCRIBE(UISurvivalCharacter,
         FIELDS(tovinSystem, zorunIdle, siviIdle, dovanIdle, zorunSelect, siviSelect, dovanSelect, blackmask,
                survivalAbilityContents, Ats, abilities, abilityUpgrade, upgradeEffect, upgradeSound, sound,
                gameChoosePanel, diffPanel, buffPanel, loadingADPanel, cancelButton, fullLock),
         STATE(character, difficult, survivalBuff),
         METHODS(ShowCharacterView, OnHeroReady, OnChooseType, OnDiffSelected, OnBuffSelected, OnClose, OnMoreInfo,
                 OnUpgrade, TakeGold),
         STATICS(survivalCharacter));

/// The panel can be opened without a choice, and must not be blank then.
void UISurvivalCharacter::OnCreate() {
    survivalCharacter = this;
    ShowCharacterView(character);
}

// Doubles as a reset: it closes the questions and the upgrade window, lifts the lock and puts away
// the salutes. The upgrade window closes through here too.
void UISurvivalCharacter::ShowCharacterView(CharChoice::Char hero) {
    OnClose();
    fullLock->SetActive(false);
    upgradeEffect->SetActive(false);
    abilityUpgrade->Owner().SetActive(false);

    // Must be set before FillTiles, which reads it to choose the hero's own abilities.
    character = hero;
    const Ref<GameObject> shown = OfHero(hero, zorunIdle, siviIdle, dovanIdle);
    for (const Ref<GameObject>& idle : {zorunIdle, siviIdle, dovanIdle}) idle->SetActive(idle.Get() == shown.Get());
    for (const Ref<Animator>& salute : {zorunSelect, siviSelect, dovanSelect}) salute->Owner().SetActive(false);
    FillTiles();
}

// Static, so callers need no reference to the screen; without a live one it does nothing.
void UISurvivalCharacter::PlayCharacterSelect(CharChoice::Char hero) {
    const Ref<UISurvivalCharacter> screen = survivalCharacter;
    if (!screen) return;
    OfHero(hero, screen->zorunIdle, screen->siviIdle, screen->dovanIdle)->SetActive(false);
    const Ref<Animator> salute = OfHero(hero, screen->zorunSelect, screen->siviSelect, screen->dovanSelect);
    salute->Owner().SetActive(true);
    salute->Play("Select");
    screen->blackmask->SetActive(true);
}

void UISurvivalCharacter::OnHeroReady() {
    CharChoice::SetChar(static_cast<int>(tovinSystem->myChar));
    cancelButton->SetActive(true);
    gameChoosePanel->SetActive(true);
}

// Only survival goes on to the difficulty question. The story leaves for its map, with the
// question and the cancel button hidden.
void UISurvivalCharacter::OnChooseType(int type) {
    gameChoosePanel->SetActive(false);
    const bool isSurvival = static_cast<StandartCharChoice::GameType>(type) == StandartCharChoice::GameType::Survival;
    cancelButton->SetActive(isSurvival);
    diffPanel->SetActive(isSurvival);
    if (!isSurvival) UITotalMenuManager::OpenMenu(kStoryMapPanel);
}

void UISurvivalCharacter::OnDiffSelected(CharChoice::Difficult chosen) {
    difficult = chosen;
    diffPanel->SetActive(false);
    buffPanel->SetActive(true);
    cancelButton->SetActive(true);
}

// Playing without a bonus needs no video and skips the connection check. The second callback
// repeats the difficulty step with the answer already held, which puts the bonus question back up.
void UISurvivalCharacter::OnBuffSelected(SurvivalBuff chosen) {
    if (chosen == SurvivalBuff::None) return SelectBuff(chosen);
    UIAuthManager::OnConnectionCheck(WhileAlive(this, [this, chosen] { SelectBuff(chosen); }),
                                     WhileAlive(this, [this] { OnDiffSelected(difficult); }));
}

void UISurvivalCharacter::SelectBuff(SurvivalBuff chosen) {
    // Kept in a field because the video's answer is only a bool and does not say which bonus was
    // asked for.
    survivalBuff = chosen;
    if (chosen == SurvivalBuff::None) return OnBuffResult(false);
    // The cancel button goes and the lock comes up before the video is requested, so no other
    // answer can be given while it is pending.
    cancelButton->SetActive(false);
    fullLock->SetActive(true);
    loadingADPanel->SetActive(true);
    Log::Info("[Survival] Call fo buff");
    GooglePlayManager::ShowRewardedAd(WhileAlive(this, &UISurvivalCharacter::OnBuffResult));
}

/// A watched video answers a second time as it closes. By then the run is loading, and drops the request.
void UISurvivalCharacter::OnBuffResult(bool result) {
    Log::Info("[Survival] Buff result: {}", result ? "True" : "False");
    loadingADPanel->SetActive(false);
    OnClose();
    // An unearned bonus is dropped, but the run still starts. This has to come before
    // BeginSurvival, which is given the field.
    if (!result) survivalBuff = SurvivalBuff::None;
    Survival::BeginSurvival(character, difficult, survivalBuff);
    // No change of scene would lift the lock after a run that was refused.
    fullLock->SetActive(Survival::isSurvivalLevel());
}

// Hides the questions only; the lock and the video's loading panel are handled by the callers.
void UISurvivalCharacter::OnClose() {
    for (const Ref<GameObject>& shown : {buffPanel, diffPanel, gameChoosePanel, cancelButton}) shown->SetActive(false);
}

}  // namespace game
