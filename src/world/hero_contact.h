#pragma once

#include <limits>

#include "enemies/enemy.h"
#include "engine/physics/collider.h"
#include "hero/character.h"

namespace game {

/// The `ORDER` of a component whose start needs the hero, who is spawned late.
constexpr int kAfterHeroSpawns = 2000;

/// The hero whose own object a collider is on; empty for his shield and for everything else.
inline engine::Ref<Character> HeroOf(const engine::Collider& collider) {
    return collider.Get<Character>();
}

/// Whether a collider is on the active hero's own object.
inline bool IsActiveHero(const engine::Collider& collider) {
    return Character::activeCharacter && HeroOf(collider) == Character::activeCharacter;
}

/// Whether an enemy stands on this collider: a circle at its feet, or the one collider that is its body.
inline bool IsEnemyFoot(const engine::Collider& collider) {
    const auto enemy = collider.Get<Enemy>();
    return enemy && (collider.Is<engine::CircleCollider>() || enemy->col == &collider);
}

/// Whether a collider is the hero's capsule: the one of his to test for what must happen once an entry.
inline bool IsHeroBody(const engine::Collider& collider) {
    return collider.Is<engine::CapsuleCollider>() && HeroOf(collider);
}

/// Infinite without a hero.
inline float DistanceToHero(const engine::Component& from) {
    const engine::Ref<Character> hero = Character::activeCharacter;
    return hero ? engine::Distance(hero->Position(), from.Position()) : std::numeric_limits<float>::infinity();
}

inline void HideHero(bool hide) {
    if (Character::activeCharacter) Character::activeCharacter->HidePlayer(hide);
}

/// Creates an effect that travels with the hero, `offset` from his feet. An empty template creates nothing.
inline void AttachEffect(const engine::Template& effect, Character& hero, engine::Vec2 offset = {}) {
    effect.Create({.position = hero.Position() + offset, .parent = hero.Owner()});
}

}  // namespace game
