#pragma once

#include "hero/character.h"

namespace game {

// What dialogues, windows and camera flights ask of the hero. A scene may have none.

inline void LockHero(bool locked) {
    if (Character::activeCharacter) Character::activeCharacter->LockPlayer(locked);
}

inline void TurnHeroTowards(const engine::GameObject& target) {
    const engine::Ref<Character> hero = Character::activeCharacter;
    if (hero) hero->Flip(target.Position().x < hero->Position().x);
}

}  // namespace game
