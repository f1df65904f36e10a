#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core.h"
#include "engine/render/picture.h"
#include "foundation/text/translated_text.h"

namespace engine {
class AudioSource;
class Image;
class Text;
}  // namespace engine

namespace game {

/// One row of the shop's list.
class UIShopItem : public engine::Component {
public:
    engine::Ref<engine::Text> title;
    /// The price.
    engine::Ref<engine::Text> coast;
    engine::Ref<engine::Image> icon;

    int ID = 0;

    void FillItem(int index, engine::Picture picture, std::string name, std::string price);
    void ClickItem();
};

/// Sells bag items for banked coins.
class ShopManager : public engine::Component {
public:
    enum class ItemType { Consumable, Action, Level };

    struct ShopItem {
        /// What the bag knows it by.
        std::string link;
        ModalSource title;
        ModalSource description;
        ModalSource fullDescription;
        /// The shop sells no more than fills the bag to this; 0 for no limit.
        int maxCount = 0;
        engine::Picture icon;
        /// The price.
        int coast = 0;
        engine::Ref<UIShopItem> shopItem;
        ItemType itemType = ItemType::Consumable;
        /// What buying an `Action` does.
        engine::Event eventForCalling;
    };

    static constexpr int kNothing = -1;
    static inline engine::Ref<ShopManager> shopManager;

    engine::Ref<engine::Text> coins;
    std::vector<ShopItem> shopObjects;
    /// The hint that shows while nothing is selected.
    engine::Ref<engine::GameObject> selectItem;
    // The selected entry. `countText` is the label before `count`.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> desc;
    engine::Ref<engine::Text> count;
    engine::Ref<engine::Text> coast;
    engine::Ref<engine::Text> countText;
    // Its long description.
    engine::Ref<engine::Text> fullTitle;
    engine::Ref<engine::Text> fullDesc;
    engine::Ref<engine::GameObject> fullDescPanel;
    engine::Sound buySound;
    engine::Ref<engine::AudioSource> audio;

    int playerGold = 0;
    int selectedID = kNothing;

    /// Puts the shop back as it opens.
    static void Reload();

    /// Fills the rows.
    void Initialize();
    void SelectItem(int ID);
    void ShowMoreInfo();
    void HideMoreInfo() { fullDescPanel->SetActive(false); }
    /// Does nothing when the coins are too few or the bag is full.
    void BuyItem();

private:
    void OnEnable() override;

    bool Has(int ID) const { return ID >= 0 && ID < std::ssize(shopObjects); }
    void ShowCoins();
};

}  // namespace game
