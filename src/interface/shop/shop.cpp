/*
 * Shows the shop's entries and sells them for banked coins. `Initialize` gives each row its index
 * in `shopObjects`; a click sends that index back through the static `shopManager` to
 * `SelectItem`, which fills the detail view. `ShowMoreInfo` and `BuyItem` then work on
 * `selectedID` and do nothing while it is `kNothing`. A purchase selects its entry again to
 * refresh the owned count and the balance.
 */
#include "interface/shop/shop.h"

#include "engine/audio/audio_source.h"
#include "engine/ui.h"
#include "foundation/settings/settings_screen.h"
#include "interface/hud/belongings.h"
#include "online/achievements/achievement_manager.h"
#include "online/online_service.h"
#include "platform/preferences.h"

namespace game {
using namespace engine;
using platform::Preferences;

namespace {

/// The slot whose titles go to the log, as a sign that the translations are there.
constexpr std::size_t kLoggedSlot = 1;

// Language 0 counts as English here, and higher numbers as Russian.
bool SwitchIsRussian() {
    return SettingManager::GetLangID() > 0;
}

/// For a language that the game lacks, the two-language switch decides.
std::string SelectedTitle(const ShopManager::ShopItem& item) {
    // Only an unknown language with the switch on Russian takes `rus` directly; other cases leave
    // the choice to `ToString`.
    const bool isKnown = LangSource::SlotOf(SettingsPackage::Load().StrLang).has_value();
    return !isKnown && SwitchIsRussian() ? item.title.rus : item.title.ToString();
}

std::string CountLabel(const ShopManager::ShopItem& item) {
    if (item.itemType == ShopManager::ItemType::Level) return SwitchIsRussian() ? "Уровень" : "Level";
    return SwitchIsRussian() ? "В сумке" : "In bag";
}

}  // namespace

void UIShopItem::FillItem(int index, Picture picture, std::string name, std::string price) {
    ID = index;
    icon->picture = picture;
    title->text = std::move(name);
    coast->text = std::move(price);
}

void UIShopItem::ClickItem() {
    ShopManager::shopManager->SelectItem(ID);
}

void ShopManager::OnEnable() {
    for (const ShopItem& item : shopObjects) Log::Info(" translate:{}", item.title.translates[kLoggedSlot]);
    // Must be set before `Reload`, which is static and returns at once without it.
    shopManager = this;
    Reload();
}

// Clears the selection, so the hint returns, the long description closes and `BuyItem` has nothing
// to sell until a row is clicked.
void ShopManager::Reload() {
    if (!shopManager) return;
    ShopManager& shop = *shopManager;
    shop.selectedID = kNothing;
    shop.selectItem->SetActive(true);
    shop.HideMoreInfo();
    shop.ShowCoins();
    shop.Initialize();
}

void ShopManager::Initialize() {
    for (int index = 0; index < std::ssize(shopObjects); ++index) {
        const ShopItem& item = shopObjects[index];
        // Every entry needs its own row in `shopItem`; rows are filled here, not created.
        item.shopItem->FillItem(index, item.icon, item.title.ToString(), std::to_string(item.coast));
    }
}

void ShopManager::ShowCoins() {
    // This copy is for display; `BuyItem` reads the bank afresh.
    playerGold = BankedCoins();
    coins->text = std::to_string(playerGold);
}

void ShopManager::SelectItem(int ID) {
    if (!Has(ID)) return;
    selectedID = ID;
    const ShopItem& item = shopObjects[ID];
    title->text = SelectedTitle(item);
    countText->text = CountLabel(item);
    count->text = std::to_string(OwnedItems(item.link));
    coast->text = std::to_string(item.coast);
    desc->text = item.description.ToString();
    icon->picture = item.icon;
    selectItem->SetActive(false);
    ShowCoins();
}

void ShopManager::ShowMoreInfo() {
    if (!Has(selectedID)) return;
    Log::Info("Я ДЕБАГ");
    fullTitle->text = shopObjects[selectedID].title.ToString();
    Log::Info("{}", fullTitle->text);
    fullDesc->text = shopObjects[selectedID].fullDescription.ToString();
    fullDescPanel->SetActive(true);
}

void ShopManager::BuyItem() {
    if (!Has(selectedID)) return;
    const ShopItem& item = shopObjects[selectedID];
    // Having exactly the price is enough: 50 coins buy an entry that costs 50. With `maxCount` 3,
    // an owner of 2 may buy and an owner of 3 may not.
    const int owned = OwnedItems(item.link);
    // A reward may have been paid since the panel opened.
    if (BankedCoins() < item.coast || (item.maxCount > 0 && owned >= item.maxCount)) return;

    AddOwnedItems(item.link, 1);
    AchievementManager::SetData("Buy", "Buy_001", 1);
    // The item is already in the bag when the event runs, but the coins have not yet been taken.
    if (item.itemType == ItemType::Action) item.eventForCalling.Invoke();
    AddBankedCoins(-item.coast);
    // Saves after both the bag and the bank have changed, so that neither is left out.
    Preferences::Save();
    SelectItem(selectedID);

    // A sound still playing is left to finish, so quick purchases do not restart it.
    if (!audio->IsPlaying()) {
        audio->clip = buySound;
        audio->Play();
    }
    GooglePlayManager::SaveGame();
}

DESCRIBE(UIShopItem, FIELDS(title, coast, icon), STATE(ID), METHODS(ClickItem));
DESCRIBE_ENUM(ShopManager::ItemType, Consumable, Action, Level);
DESCRIBE(ShopManager::ShopItem,
         FIELDS(link, title, description, fullDescription, maxCount, icon, coast, shopItem, itemType, eventForCalling));
DESCRIBE(ShopManager,
         FIELDS(coins, shopObjects, selectItem, icon, title, desc, count, coast, countText, fullTitle, fullDesc,
                fullDescPanel, buySound, audio),
         STATE(playerGold, selectedID), STATICS(shopManager),
         METHODS(Reload, Initialize, SelectItem, ShowMoreInfo, HideMoreInfo, BuyItem));

}  // namespace game
