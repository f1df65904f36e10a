// What the hero screen says of each ability, and how it sells them.

#include <algorithm>
#include <stdexcept>

#include "foundation/settings/settings_data.h"
#include "foundation/sound/mixer.h"
#include "foundation/text/ability_texts.h"
#include "hero/spells/combo_spell.h"
#include "interface/hud/belongings.h"
#include "survival/menu/ability_widgets.h"
#include "survival/menu/hero_screen.h"

namespace game {
using namespace engine;
using platform::Preferences;
using Offer = UISurvivalCharacter::SurvivalAbilityContent;

namespace {

// Relies on Zorun_Dragon being the last ability. One added after it would be left out of the count
// that Validate checks against.
constexpr int kAbilityCount = static_cast<int>(AbilityType::Zorun_Dragon) + 1;
constexpr int kDevelopersPurse = 99999;

// The six shared abilities come first and the hero's own three last, which makes up kTileCount.
// OfHero takes its alternatives in the order Zorun, Sivi, Dovan.
std::array<AbilityType, UISurvivalCharacter::kTileCount> TilesOf(CharChoice::Char hero) {
    using enum AbilityType;
    const auto own =
        OfHero(hero, std::array{Zorun_Rage, Zorun_Eating, Zorun_Dragon},
               std::array{Sivi_Diamond, Sivi_Enchantress, Sivi_Pike}, std::array{Dovan_Meteor, Dovan_Shot, Dovan_Void});
    return {Damage, Stun, Health, Vampirism, Rage, Energy, own[0], own[1], own[2]};
}

/// The number that a description quotes. It comes from the values that play uses, so the two cannot disagree.
float QuotedFigure(AbilityType ability, int level) {
    using enum AbilityType;
    const float value = CharacterAbility::ValueAt(ability, level);
    switch (ability) {
        case Damage:
        case Zorun_Rage:
        // A multiplier is quoted as the percentage it adds: 1.25 becomes 25. Rounding removes
        // float residue, as 1.1 would otherwise come out slightly above 10.
        case Zorun_Dragon: return std::round((value - 1) * 100);
        case Rage: return std::floor(value * ComboSpell::SURVIVAL_ENERGY_VALUE);
        // Quotes the level itself; the value looked up above is not used.
        case Dovan_Shot: return static_cast<float>(level);
        case Dovan_Void: return value + 1;  // The roll starts at 0.
        default: return value;
    }
}

}  // namespace

// The entry at a level is the price of leaving it, so level 0 reads the first. The top level has
// no next step and is clamped to the last entry, which keeps the index in range.
int Offer::SafeGetPrice(int level) const {
    return upgradePrice[std::clamp(level, 0, CharacterAbility::kMaxLevel - 1)];
}

std::string Offer::SafeGetDesc(int level, const UIAbilityTranslatesSystem& sys) const {
    // Descriptions start at level 1, so an ability not yet bought shows what its first level would
    // give. Level 3 reads entry 2, and the quoted figure uses the same clamped level, so text and
    // number match.
    const int described = std::clamp(level, 1, CharacterAbility::kMaxLevel);
    const abilityTranslateSource& texts = sys.abilityTranslateSources.at(static_cast<std::size_t>(abilityType));
    return FillIn(texts.TranslatesDesc[described - 1].ToString(), QuotedFigure(abilityType, described));
}

std::string Offer::GetTitle() const {
    const SettingsData settings = SettingsPackage::Load();
    // Title.In is asked only for Russian or a language that has a slot. Any other falls back on
    // the numeric setting: English for 0, Russian otherwise.
    if (settings.StrLang == LangSource::kRussian || LangSource::SlotOf(settings.StrLang)) {
        return Title.In(settings.StrLang);
    }
    return settings.lang != 0 ? Title.rus : Title.eng;
}

// Uses the ability's number as the index, which holds only while the list keeps the order that
// Validate enforces. A number beyond the list throws.
const Offer& UISurvivalCharacter::OfferOf(AbilityType ability) const {
    return survivalAbilityContents.at(static_cast<std::size_t>(ability));
}

void UISurvivalCharacter::FillTiles() {
    const auto shown = TilesOf(character);
    for (std::size_t tile = 0; tile < kTileCount; ++tile) {
        const Offer& offer = OfferOf(shown[tile]);
        const int level = CharacterAbility::GetAbilityLevel(offer.abilityType);
        abilities[tile]->UpdateVisualData(offer.abilityType, offer.icon, level, offer.SafeGetPrice(level));
        abilities[tile]->SetTitle(offer.GetTitle());
    }
}

// Also refreshes the window after a purchase, so level, price and coins are all read anew. Coins
// equal to the price are enough: 100 coins cover a price of 100.
void UISurvivalCharacter::OnMoreInfo(AbilityType characterAbility) {
    const Offer& offer = OfferOf(characterAbility);
    const int level = CharacterAbility::GetAbilityLevel(characterAbility);
    const int price = offer.SafeGetPrice(level);
    abilityUpgrade->UpdateVisualData({.ability = characterAbility,
                                      .icon = offer.icon,
                                      .title = offer.GetTitle(),
                                      .description = offer.SafeGetDesc(level, *Ats),
                                      .level = level,
                                      .price = price,
                                      .coins = BankedCoins(),
                                      .canUpgrade = BankedCoins() >= price});
}

void UISurvivalCharacter::OnUpgrade(AbilityType characterAbility) {
    const int level = CharacterAbility::GetAbilityLevel(characterAbility);
    // Without this, a call at the top level would charge the last price again and store a level
    // beyond the maximum.
    if (level >= CharacterAbility::kMaxLevel) return;
    sound->Startsound(level);
    TotalSound::PlayUI("UpgradeSound", upgradeSound);

    // The price is looked up with the level from before the purchase, as it pays for the step from
    // there to level + 1. Saving comes after both the coins and the level have changed.
    AddBankedCoins(-OfferOf(characterAbility).SafeGetPrice(level));
    Preferences::SetInt(CharacterAbility::LevelKey(characterAbility), level + 1);
    Preferences::Save();

    // Off and on, so that it plays again for each level bought.
    upgradeEffect->SetActive(false);
    upgradeEffect->SetActive(true);
    OnMoreInfo(characterAbility);
}

void UISurvivalCharacter::TakeGold() {
    // Replaces the balance instead of adding to it.
    Preferences::SetInt(kBankedCoinsKey, kDevelopersPurse);
    Preferences::Save();
}

void UISurvivalCharacter::Validate() const {
    // The counts and Ats are checked first, because the loop below indexes both lists up to
    // kAbilityCount.
    if (std::ssize(survivalAbilityContents) != kAbilityCount || !Ats ||
        std::ssize(Ats->abilityTranslateSources) != kAbilityCount) {
        throw std::invalid_argument("every ability needs an offer and descriptions");
    }
    for (int index = 0; index < kAbilityCount; ++index) {
        const auto ability = static_cast<AbilityType>(index);
        // Each offer and each description must sit at its ability's own number, since both are
        // looked up by position. A swapped pair would sell one ability under another's price and
        // text.
        if (OfferOf(ability).abilityType == ability &&
            Ats->abilityTranslateSources[index].abilityName == NameOf(ability))
            continue;
        // The message counts from 1, so a mismatch at index 0 is reported as number 1.
        throw std::invalid_argument(fmt::format("ability number {} must be {}", index + 1, NameOf(ability)));
    }
}

}  // namespace game
