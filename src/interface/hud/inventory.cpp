/*
 * Runs the hero's bag in two stages: taps queue uses while it is open, and closing it applies them
 * together. UseItemID only raises an item's `useCount`, so the number shown drops while the stored
 * count stays as it was. HideInventory leads to UseItems, which empties the queues, hands the uses
 * to UseItemType and stores what is left. ReadCounts takes the counts from storage again at the
 * start and at every opening, and UpdateItems then brings the buttons into line.
 */
#include "interface/hud/inventory.h"

#include <utility>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "hero/character.h"
#include "hero/scripted_hero.h"
#include "interface/hud/belongings.h"
#include "interface/hud/damage_numbers.h"
#include "interface/menus/pause_manager.h"
#include "online/achievements/achievement_manager.h"
#include "world/lifetime/self_destroy.h"

namespace game {
using namespace engine;

namespace {

/// What each queued potion is taken to restore when judging whether one more would be wasted.
constexpr int kAssumedPotion = 50;
constexpr Vec2 kNumberOffset{0, 1};

// The length at which a count gets the smaller size: "999" has three digits and keeps 22, "1000"
// has four and gets 18.
constexpr std::size_t kLongCount = 4;
constexpr float kCountSize = 22;
constexpr float kLongCountSize = 18;

/// Empty while the hero is dead, since nothing in the bag can help then.
Ref<Character> LivingHero() {
    const Ref<Character> hero = Character::activeCharacter;
    return hero && !hero->isDead ? hero : nullptr;
}

// Counts the uses already queued, so that repeated taps stop in time. With 30 health of 100, an
// empty queue gives 30 and one queued use gives 80, so two taps pass; two queued give 130, and the
// third is refused. Immortality takes a single use for each opening, and none while the hero is
// still immortal.
bool WouldBeWasted(const GameItem& item, const Character& hero) {
    const int queued = item.useCount * kAssumedPotion;
    switch (item.type) {
        case GameItemType::Health: return hero.health + queued >= hero.maxHealth;
        case GameItemType::Energy: return hero.energy + queued >= hero.maxEnergy;
        case GameItemType::Immortality: return item.useCount > 0 || hero.isImmortal();
        case GameItemType::Collectable: break;
    }
    return false;
}

Ref<GameObject> ShowEffect(const GameItem& item, const Character& hero) {
    return item.effect.Create({.position = hero.Position(), .parent = hero.Owner()});
}

}  // namespace

bool UIGameInventory::IsActive() {
    return gameInventory && gameInventory->inventoryField->IsActiveSelf();
}

// Asks only for an active hero, not a living one. The loop does not stop at the first match, so
// several items with the same link would each show their effect.
void UIGameInventory::GetItemEffect(const std::string& name, float time) {
    if (!gameInventory || !Character::activeCharacter) return;
    for (const GameItem& item : gameInventory->items) {
        if (item.link != name || !item.effect) continue;
        const Ref<SelfDestroy> lifetime = ShowEffect(item, *Character::activeCharacter)->Get<SelfDestroy>();
        if (lifetime) lifetime->SetTime(time);
    }
}

void UIGameInventory::ShowInventory() {
    if (UIPauseManager::isPaused() || UIPauseManager::IsScreenTaken()) return;
    inventoryField->SetActive(true);
    openButton->SetActive(false);
    LockHero(true);
    ReadCounts();
}

void UIGameInventory::HideInventory() {
    inventoryField->SetActive(false);
    openButton->SetActive(true);
    LockHero(false);
    UseItems();
}

void UIGameInventory::UseItemID(int ID) {
    if (ID < 0 || ID >= std::ssize(items)) return Log::Warning("The bag has no item {}", ID);
    const Ref<Character> hero = LivingHero();
    if (!hero) return;
    GameItem& item = items[ID];
    if (item.Available() < 1 || WouldBeWasted(item, *hero)) return;

    hero->SetSound(Character::kBodySounds, "PotionUse", true, 0);
    ++item.useCount;
    UpdateItems();
}

void UIGameInventory::UseItems() {
    for (GameItem& item : items) {
        // The queue is emptied before the hero is checked, so uses queued for a hero who has died
        // since are dropped and cost nothing.
        const int uses = std::exchange(item.useCount, 0);
        if (uses == 0 || !LivingHero()) continue;
        item.count -= uses;
        UseItemType(item, uses);
        SetOwnedItems(item.link, item.count);
    }
    UpdateItems();
}

void UIGameInventory::UseItemType(const GameItem& item, int useCount) {
    const Ref<Character> hero = LivingHero();
    if (!hero) return;
    // The fraction goes before the multiplication: a value of 12.5 used twice gives 24, not 25.
    const int amount = useCount * Truncate(item.value);
    const Vec2 numberPoint = hero->Position() + kNumberOffset;

    switch (item.type) {
        case GameItemType::Health:
            hero->SetHealth(hero->health + amount);
            UIDamageNumbers::CreateDamageFrameCharacter(-amount, numberPoint);
            ShowEffect(item, *hero);
            AchievementManager::SetData("Useses", "Heal_001", useCount);
            break;
        case GameItemType::Energy:
            hero->SetEnergy(hero->energy + amount);
            UIDamageNumbers::CreateManaFrame(-amount, numberPoint);
            ShowEffect(item, *hero);
            AchievementManager::SetData("Useses", "Energy_001", useCount);
            break;
        case GameItemType::Immortality:
            // Has to come before SetImmortality, so that the test sees the hero as he was before
            // this use and adds no second effect to a running one. The time set below does not
            // grow with `useCount`.
            if (!hero->isImmortal()) ShowEffect(item, *hero);
            hero->SetImmortality(item.value);
            AchievementManager::SetData("Useses", "Immortal_001", useCount);
            AchievementManager::SetData("Useses2", "Immortal_001", useCount);
            break;
        case GameItemType::Collectable: break;
    }
    hero->SetSound(Character::kSpellSounds, NameOf(item.type), true, 0);
}

void UIGameInventory::UpdateItems() {
    for (const GameItem& item : items) {
        item.button->interactable = item.Available() > 0;
        item.text->text = std::to_string(item.Available());
        item.text->size = item.text->text.size() < kLongCount ? kCountSize : kLongCountSize;
    }
}

void UIGameInventory::ReadCounts() {
    for (GameItem& item : items) item.count = OwnedItems(item.link);
    UpdateItems();
}

DESCRIBE(GameItem, FIELDS(link, type, effect, value, button, text));
DESCRIBE(UIGameInventory, FIELDS(items, openButton, inventoryField),
         METHODS(ShowInventory, HideInventory, UseItemID, UseItems, UpdateItems, GetItemEffect), STATE(IsActive),
         STATICS(gameInventory));

}  // namespace game
