/*
 * Fills one ability's tile and its purchase window, and picks the sound of a purchase. Neither
 * widget works out a level or a price: the hero screen hands these in through UpdateVisualData,
 * and a widget keeps only the ability it was given. A press sends that ability back through the
 * static UISurvivalCharacter reference, and a purchase ends with the screen filling the window
 * again.
 */
#include "survival/menu/ability_widgets.h"

#include "engine/audio/audio_source.h"
#include "engine/ui.h"
#include "foundation/settings/settings_data.h"
#include "foundation/text/fixed_texts.h"
#include "interface/menus/menu_layout.h"
#include "interface/menus/menu_panels.h"
#include "interface/menus/modal_window.h"
#include "survival/menu/hero_screen.h"

namespace game {
using namespace engine;

DESCRIBE(UISurivalAbility,
         FIELDS(abilityIcon, abilityIconShadow, abilityTitle, infoPanel, upgradedPanel, abilityLevel, upgradePrice),
         STATE(characterAbility), METHODS(OnMoreInfo));
DESCRIBE(UIModalAbilityUpgrade,
         FIELDS(abilityTitle, abilityLevel, abilityDesc, abilityIcon, totalGold, upgradeButton, upgradeLock,
                upgradeMaximum, abilityPrice, abilityPriceLock),
         STATE(characterAbility), METHODS(OnUpgrade, OnUpgradeTry, OnClose));
DESCRIBE(StartsoundUpgrade, FIELDS(clips, clipsFiveLevel, akaka), STATE(maxSoundOrder));

void UISurivalAbility::UpdateVisualData(AbilityType ability, Picture icon, int level, int price) {
    characterAbility = ability;
    abilityIcon->picture = icon;
    abilityIconShadow->picture = icon;
    // The cast keeps the division out of integers, where any level below the top would give 0. If
    // kMaxLevel were 5, level 2 would fill 0.4 of the icon.
    abilityIcon->SetFill(static_cast<float>(level) / CharacterAbility::kMaxLevel);

    const bool isMastered = level >= CharacterAbility::kMaxLevel;
    infoPanel->SetActive(!isMastered);
    upgradedPanel->SetActive(isMastered);
    abilityLevel->text = level == 0 ? FixedText(srcTag::Unlock).ToString()
                                    : fmt::format("{} {}", FixedText(srcTag::lvl).ToString(), level);
    upgradePrice->text = std::to_string(price);
}

void UISurivalAbility::SetTitle(std::string title) {
    abilityTitle->text = std::move(title);
}

void UISurivalAbility::OnMoreInfo() {
    UISurvivalCharacter::survivalCharacter->OnMoreInfo(characterAbility);
}

void UIModalAbilityUpgrade::UpdateVisualData(const Details& details) {
    characterAbility = details.ability;
    const bool isMastered = details.level >= CharacterAbility::kMaxLevel;
    // canUpgrade counts only below the top level. At the top the price is still the last step's,
    // so enough coins alone would not mean that there is something to buy.
    upgradeButton->SetActive(!isMastered && details.canUpgrade);
    upgradeLock->SetActive(!isMastered && !details.canUpgrade);
    upgradeMaximum->SetActive(isMastered);
    abilityPrice->text = abilityPriceLock->text = std::to_string(details.price);

    abilityIcon->picture = details.icon;
    abilityTitle->text = details.title;
    abilityDesc->text = details.description;
    abilityLevel->text = details.level == 0 ? FixedText(srcTag::NotLearned).ToString()
                                            : FixedText(srcTag::Level).ToString() + std::to_string(details.level);
    totalGold->text = std::to_string(details.coins);
    Owner().SetActive(true);
}

void UIModalAbilityUpgrade::OnUpgrade() {
    UISurvivalCharacter::survivalCharacter->OnUpgrade(characterAbility);
}

void UIModalAbilityUpgrade::OnUpgradeTry() {
    UIModalWindow::AskYesOrNo(srcTag::nec, srcTag::tane, ResultModal);
}

void UIModalAbilityUpgrade::ResultModal(bool result) {
    if (result) UITotalMenuManager::OpenMenu(kShopPanel);
}

// Goes through ShowCharacterView instead of just hiding the window, because that also refills the
// tiles, which still show the level and price from before a purchase.
void UIModalAbilityUpgrade::OnClose() {
    UISurvivalCharacter& screen = *UISurvivalCharacter::survivalCharacter;
    screen.ShowCharacterView(screen.character);
}

// Takes the level held before the purchase. Levels 0 to kMaxLevel - 2 have a clip each, a negative
// level uses the first, and the step to the top uses a fanfare.
void StartsoundUpgrade::Startsound(int levelOfAbility) {
    if (levelOfAbility < std::ssize(clips)) return akaka->PlayOnce(clips[std::max(levelOfAbility, 0)]);
    const Sound fanfare = clipsFiveLevel[maxSoundOrder];
    akaka->PlayOnce(fanfare);
    Log::Info("{}", fanfare.Name());
    // Moves on after playing, so top-level purchases run through fanfares 0, 1, 2 and then 0
    // again.
    maxSoundOrder = (maxSoundOrder + 1) % static_cast<int>(clipsFiveLevel.size());
}

}  // namespace game
