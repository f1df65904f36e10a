#pragma once

#include <string_view>

#include "engine/core.h"

// What enemies and projectiles ask about the rest of the game.

namespace game {

/// The hero's body and his shields.
constexpr std::string_view kHeroTag = "Character";
/// Enemies and their projectiles.
constexpr std::string_view kMonsterTag = "Monster";
constexpr std::string_view kGroundTag = "Ground";
/// Pickups and zones, which nothing stands on or strikes.
constexpr std::string_view kItemTag = "Item";

bool IsTagged(const engine::Ref<engine::Collider>& collider, std::string_view tag);
bool IsHeroShield(const engine::Collider& collider);

/// There is a hero, and no window or dialogue has locked him.
bool IsHeroFree();
/// The pause window or the bag is open.
bool IsPlaySuspended();
/// Besides that, a conversation or the results screen holds the play.
bool IsPlayHeld();
bool IsSurvivalPaused();
bool IsHardGame();

}  // namespace game
