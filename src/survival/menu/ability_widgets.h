#pragma once

#include <array>
#include <string>

#include "engine/audio/sound.h"
#include "engine/core.h"
#include "engine/render/picture.h"
#include "hero/character_ability.h"

namespace engine {
class AudioSource;
class Image;
class Text;
}  // namespace engine

namespace game {

/// One ability's tile on the hero screen. Its icon fills up, level by level, over a shadow of itself.
class UISurivalAbility : public engine::Component {
public:
    engine::Ref<engine::Image> abilityIcon;
    engine::Ref<engine::Image> abilityIconShadow;
    engine::Ref<engine::Text> abilityTitle;
    /// Holds the level and the price, until `upgradedPanel` takes its place at the top level.
    engine::Ref<engine::GameObject> infoPanel;
    engine::Ref<engine::GameObject> upgradedPanel;
    engine::Ref<engine::Text> abilityLevel;
    engine::Ref<engine::Text> upgradePrice;

    AbilityType characterAbility = AbilityType::Damage;

    void UpdateVisualData(AbilityType ability, engine::Picture icon, int level, int price);
    void SetTitle(std::string title);
    void OnMoreInfo();
};

/// The window in which one ability is described and bought.
class UIModalAbilityUpgrade : public engine::Component {
public:
    struct Details {
        AbilityType ability;
        engine::Picture icon;
        std::string title;
        std::string description;
        int level;
        int price;
        int coins;
        bool canUpgrade;
    };

    engine::Ref<engine::Text> abilityTitle;
    engine::Ref<engine::Text> abilityLevel;
    engine::Ref<engine::Text> abilityDesc;
    engine::Ref<engine::Image> abilityIcon;
    engine::Ref<engine::Text> totalGold;
    // One of these three shows: the offer, the offer out of reach, or that there is nothing more to buy.
    engine::Ref<engine::GameObject> upgradeButton;
    engine::Ref<engine::GameObject> upgradeLock;
    engine::Ref<engine::GameObject> upgradeMaximum;
    engine::Ref<engine::Text> abilityPrice;
    engine::Ref<engine::Text> abilityPriceLock;

    AbilityType characterAbility = AbilityType::Damage;

    /// Opens the window too.
    void UpdateVisualData(const Details& details);
    void OnUpgrade();
    /// Says that the coins are too few, and offers the shop.
    void OnUpgradeTry();
    static void ResultModal(bool result);
    void OnClose();
};

/// The fanfare of an upgrade, which grows with the level.
class StartsoundUpgrade : public engine::Component {
public:
    /// By the level that is left behind.
    std::array<engine::Sound, CharacterAbility::kMaxLevel - 1> clips;
    /// These take turns for the top level.
    std::array<engine::Sound, 3> clipsFiveLevel;
    /// The source that plays them.
    engine::Ref<engine::AudioSource> akaka;

    int maxSoundOrder = 0;

    void Startsound(int levelOfAbility);
};

}  // namespace game
