/*
 * Handles coins from pickup to bank. A touched coin goes straight to the level statistics and the
 * hero's own count, while `CoinsCollection` holds a separate gain, set from outside through
 * `SetToPool`, until `SavePool` adds it to the banked total. The scene's one collection is found
 * through a static reference and made on first need.
 */
#include "world/items/coins.h"

#include <utility>

#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "foundation/snapshot/level_packer.h"
#include "interface/hud/belongings.h"
#include "interface/results/level_info.h"
#include "world/hero_contact.h"

namespace game {
using namespace engine;
namespace {

constexpr int kHighestCoinLayer = 20;

}  // namespace

DESCRIBE(OneCoin, FIELDS(takeEffect), STATICS(overall_layer), STATE(overall_layer_counter));

void OneCoin::OnCreate() {
    // Runs from 0 to 20 and then starts over, so the order raised below stays bounded.
    overall_layer = overall_layer < kHighestCoinLayer ? overall_layer + 1 : 0;
    if (const auto sprite = Owner().GetInChildren<Sprite>()) sprite->order += overall_layer;
}

void OneCoin::OnStart() {
    Owner().Add<SmartPackerHandler>()->Begin(false);
}

void OneCoin::OnTriggerEnter(Collider& other) {
    // The flag is set only once the active hero is confirmed, so other colliders do not use the
    // coin up, and a second collider of his cannot count it twice.
    if (!IsActiveHero(other) || std::exchange(inited, true)) return;
    Character& hero = *Character::activeCharacter;
    UILevelInfo::AddData(UILevelInfo::kCoins, 1);
    hero.AddCoins(1);
    hero.SetSound(Character::kBodySounds, "Coins", false, 1);
    takeEffect.CreateAt(Position());
    Owner().Destroy();
}

DESCRIBE(CoinsCollection, FIELDS(coinsCollected, coinsPool), STATICS(collection),
         METHODS(SetToPool, SavePool, StartCollection, SetCountToPool, SavePoolToData));

void CoinsCollection::OnCreate() {
    collection = this;
}

void CoinsCollection::SetToPool(int count) {
    // `OnCreate` has to set `collection` here, because the next line uses it.
    if (!collection) GameObject::Create("CoinsCollector")->Add<CoinsCollection>()->StartCollection();
    collection->SetCountToPool(count);
}

void CoinsCollection::SavePool() {
    if (collection) collection->SavePoolToData();
}

void CoinsCollection::StartCollection() {
    coinsPool = BankedCoins();
}

void CoinsCollection::SavePoolToData() {
    // The results screen and the shop change the total too, so only the gain is added.
    AddBankedCoins(std::exchange(coinsCollected, 0));
    // Read again after adding: with 70 banked and a gain of 12, this becomes 82. The gain is now
    // zero, so saving twice adds nothing more.
    coinsPool = BankedCoins();
    Log::Info("Collected coins now: {}", coinsPool);
}

DESCRIBE(CoinsHook, FIELDS(coins));

void CoinsHook::OnStart() {
    // Read once at the start; later changes to the bank do not reach this text.
    coins->text = std::to_string(BankedCoins());
}

}  // namespace game
