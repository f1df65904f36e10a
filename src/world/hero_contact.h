#pragma once

#include "enemies/enemy.h"
#include "engine/physics/collider.h"
#include "hero/character.h"

namespace game {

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

/// Creates an effect that travels with the hero, `offset` from his feet. An empty template creates nothing.
inline void AttachEffect(const engine::Template& effect, Character& hero, engine::Vec2 offset = {}) {
    effect.Create({.position = hero.Position() + offset, .parent = hero.Owner()});
}

}  // namespace game
