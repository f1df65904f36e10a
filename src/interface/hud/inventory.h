#pragma once

#include <string>
#include <vector>

#include "engine/core.h"
#include "world/items/item_type.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// One kind of thing in the bag.
struct GameItem {
    /// The end of the preference key that holds the count.
    std::string link;
    GameItemType type = GameItemType::Health;
    engine::Template effect;
    /// Health or energy for each use, or seconds of immortality.
    float value = 0;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> text;

    int count = 0;
    int useCount = 0;  ///< Queued since the bag was opened.

    int Available() const { return count - useCount; }
};

/// The hero's bag. The level stands still while it is open, and what was picked takes effect when it closes.
class UIGameInventory : public engine::Component {
public:
    static inline engine::Ref<UIGameInventory> gameInventory;

    std::vector<GameItem> items;
    engine::Ref<engine::GameObject> openButton;
    engine::Ref<engine::GameObject> inventoryField;

    /// The bag is open.
    static bool IsActive();
    /// Puts the look of the item with that link on the hero for `time` seconds, without using the item.
    static void GetItemEffect(const std::string& name, float time);

    void ShowInventory();
    void HideInventory();
    /// Queues one use of the item at that index.
    void UseItemID(int ID);
    /// Applies the queued uses.
    void UseItems();
    void UseItemType(const GameItem& item, int useCount);
    /// Brings the buttons and counts up to date.
    void UpdateItems();

private:
    void OnCreate() override { gameInventory = this; }
    void OnStart() override { ReadCounts(); }

    void ReadCounts();
};

}  // namespace game
