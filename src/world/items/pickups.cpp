/*
 * Gives the hero what he touches and then removes the object. `Pickup` owns that sequence and its
 * one-time flag, and the derived classes supply only the gift and, if needed, a narrower choice of
 * collider. `CollectableItem` either applies its effect at once or adds to the bag, and can
 * remember in the preferences that it was taken, which its start checks on a later visit.
 */
#include "world/items/pickups.h"

#include "engine/render/sprite.h"
#include "interface/hud/belongings.h"
#include "interface/hud/damage_numbers.h"
#include "interface/results/level_info.h"
#include "platform/preferences.h"
#include "world/effects/alpha_follower.h"
#include "world/hero_contact.h"

namespace game {
using namespace engine;
using platform::Preferences;
namespace {

constexpr Vec2 kNumberOffset{0, 1};
constexpr Vec2 kDummyEffectOffset{0, 0.65f};

}  // namespace

DESCRIBE_ENUM(GameItemType, Health, Energy, Immortality, Collectable);
DESCRIBE(Pickup);

void Pickup::OnTriggerEnter(Collider& other) {
    const Ref<Character> hero = HeroOf(other);
    if (isTriggered || !hero || !IsTakenBy(other)) return;
    // Set before giving, so a further contact cannot give it twice.
    isTriggered = true;
    Give(*hero);
    Owner().Destroy();
}

DESCRIBE(CollectableItem, BASE(Pickup), FIELDS(link, value, saveID, type, instantUse, effect));

void CollectableItem::OnCreate() {
    const auto children = Owner().Children();
    // The fade needs a pair: the second child's sprite is tied to the first one's.
    if (children.size() < 2) return;
    const Ref<AlphaToAlpha> follower = children[1]->Add<AlphaToAlpha>();
    follower->parent = children[0]->Get<Sprite>();
    follower->current = children[1]->Get<Sprite>();
    follower->onlyAlpha = true;
}

void CollectableItem::OnStart() {
    // `SaveItem` stores the 1 looked for here. A remembered item is counted and removed without
    // going through `Give`, so it grants nothing again.
    if (saveID == kNotRemembered || Preferences::GetInt(MemoryKey()) != 1) return;
    UILevelInfo::AddData(UILevelInfo::kSecrets, 1);
    UILevelInfo::SaveData();
    Owner().Destroy();
}

bool CollectableItem::IsTakenBy(const Collider& part) const {
    // Narrower than the base rule, which accepts any collider on the hero's object.
    return part.Is<CapsuleCollider>();
}

void CollectableItem::Give(Character& hero) {
    instantUse ? UseItem(hero) : CollectItem(hero);
    SaveItem();
}

void CollectableItem::UseItem(Character& hero) const {
    // Health and energy take whole points, so 2.9 gives 2; immortality uses the value uncut.
    const int points = Truncate(value);
    const Vec2 numberPoint = hero.Position() + kNumberOffset;
    switch (type) {
        case GameItemType::Immortality: hero.SetImmortality(value); break;
        case GameItemType::Energy:
            // The number is passed negated: a gain of 10 goes in as -10.
            UIDamageNumbers::CreateManaFrame(-points, numberPoint);
            hero.SetEnergy(hero.energy + points);
            break;
        case GameItemType::Health:
            UIDamageNumbers::CreateDamageFrameCharacter(-points, numberPoint);
            hero.SetHealth(hero.health + points);
            break;
        // Changes no stat, but the effect and sound below still follow.
        case GameItemType::Collectable: break;
    }
    AttachEffect(effect, hero);
    hero.SetSound(Character::kSpellSounds, NameOf(type), false, 0);
}

void CollectableItem::CollectItem(Character& hero) const {
    AddOwnedItems(link, 1);
    hero.SetSound(Character::kSpellSounds, "Item", false, 0);
}

void CollectableItem::SaveItem() const {
    if (saveID != kNotRemembered) Preferences::SetInt(MemoryKey(), 1);
}

std::string CollectableItem::MemoryKey() const {
    // Link "gem" with ID 3 gives "Collectable_gem_id_3". Items that share both are remembered as
    // one, and changing either forgets earlier finds.
    return fmt::format("Collectable_{}_id_{}", link, saveID);
}

DESCRIBE(CollectableDummy, BASE(Pickup), FIELDS(effect));

void CollectableDummy::Give(Character& hero) {
    AttachEffect(effect, hero, kDummyEffectOffset);
}

DESCRIBE(Energy, BASE(Pickup));

void Energy::Give(Character& hero) {
    Log::Info("{}", hero.energy);
    hero.SetEnergy(hero.energy + 1);
}

DESCRIBE(Hearth, BASE(Pickup));

void Hearth::Give(Character& hero) {
    hero.SetHealth(hero.health + 1);
}

}  // namespace game
