#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core.h"
#include "engine/render/picture.h"
#include "foundation/text/translated_text.h"
#include "hero/char_handler.h"
#include "hero/character_ability.h"

namespace engine {
class Animator;
}

namespace game {

class StandartCharChoice;
class StartsoundUpgrade;
class UIAbilityTranslatesSystem;
class UIModalAbilityUpgrade;
class UISurivalAbility;

/// A survival hero's screen: it sells his upgrades, and asks the questions that lead to a run.
class UISurvivalCharacter : public engine::Component {
public:
    /// How one ability is offered.
    struct SurvivalAbilityContent {
        AbilityType abilityType = AbilityType::Damage;
        ModalSource Title;
        engine::Picture icon;
        /// From each level to the next.
        std::array<int, CharacterAbility::kMaxLevel> upgradePrice{};

        int SafeGetPrice(int level) const;
        /// What that level does, or the first while it has none, with the level's own figure in place of "{0}".
        std::string SafeGetDesc(int level, const UIAbilityTranslatesSystem& sys) const;
        std::string GetTitle() const;
    };

    static constexpr std::size_t kTileCount = 9;

    static inline engine::Ref<UISurvivalCharacter> survivalCharacter;

    /// The menu's record of the chosen hero.
    engine::Ref<StandartCharChoice> tovinSystem;

    // Each hero as he waits, and as he sets out.
    engine::Ref<engine::GameObject> zorunIdle, siviIdle, dovanIdle;
    engine::Ref<engine::Animator> zorunSelect, siviSelect, dovanSelect;
    engine::Ref<engine::GameObject> blackmask;

    /// In the order of `AbilityType`.
    std::vector<SurvivalAbilityContent> survivalAbilityContents;
    /// The abilities' descriptions.
    engine::Ref<UIAbilityTranslatesSystem> Ats;
    std::array<engine::Ref<UISurivalAbility>, kTileCount> abilities;
    engine::Ref<UIModalAbilityUpgrade> abilityUpgrade;
    engine::Ref<engine::GameObject> upgradeEffect;
    engine::Sound upgradeSound;
    engine::Ref<StartsoundUpgrade> sound;

    // The questions, in the order that they are asked.
    engine::Ref<engine::GameObject> gameChoosePanel;
    engine::Ref<engine::GameObject> diffPanel;
    engine::Ref<engine::GameObject> buffPanel;
    engine::Ref<engine::GameObject> loadingADPanel;
    engine::Ref<engine::GameObject> cancelButton;
    /// Takes every press once the last answer has been given.
    engine::Ref<engine::GameObject> fullLock;

    CharChoice::Char character = CharChoice::Char::ZORUN;
    CharChoice::Difficult difficult = CharChoice::Difficult::EASY;
    SurvivalBuff survivalBuff = SurvivalBuff::None;

    // hero_screen.cpp

    void ShowCharacterView(CharChoice::Char hero);
    static void PlayCharacterSelect(CharChoice::Char hero);
    void OnHeroReady();
    /// 0 is survival, and 1 the story.
    void OnChooseType(int type);
    void OnDiffSelected(CharChoice::Difficult chosen);
    /// Any bonus costs a video.
    void OnBuffSelected(SurvivalBuff chosen);
    void SelectBuff(SurvivalBuff chosen);
    /// Starts the run, with the bonus if it was earned.
    void OnBuffResult(bool result);
    void OnClose();

    // hero_screen_upgrades.cpp

    /// Opens the ability's window.
    void OnMoreInfo(AbilityType characterAbility);
    /// Buys one level. The window offers this only while the coins cover it.
    void OnUpgrade(AbilityType characterAbility);
    /// Fills the purse, for trying upgrades out.
    void TakeGold();

    void Validate() const override;

private:
    void OnCreate() override;

    void FillTiles();
    const SurvivalAbilityContent& OfferOf(AbilityType ability) const;
};

}  // namespace game
