/*
 * Answers yes-or-no questions about the hero, the open windows and the game mode from their shared
 * state, changing none of it.
 */
#include "enemies/conditions.h"

#include "engine/physics/collider.h"
#include "hero/character.h"
#include "interface/dialogue/portrait_dialogue.h"
#include "interface/dialogue/speech_bubbles.h"
#include "interface/hud/inventory.h"
#include "interface/menus/pause_manager.h"
#include "interface/results/level_end.h"
#include "survival/survival.h"

namespace game {

using namespace engine;

bool IsTagged(const Ref<Collider>& collider, std::string_view tag) {
    // An empty reference is answered with false, so callers may pass the collider of a ray that
    // met nothing.
    return collider && collider->Owner().tag == tag;
}

bool IsHeroShield(const Collider& collider) {
    // Body and shields share the hero's tag, and only the body's object carries a Character, so
    // its absence marks a shield.
    return collider.Owner().tag == kHeroTag && !collider.Get<Character>();
}

bool IsHeroFree() {
    return Character::activeCharacter && !Character::activeCharacter->lockPlayer;
}

bool IsPlaySuspended() {
    return UIPauseManager::isPaused() || UIGameInventory::IsActive();
}

bool IsPlayHeld() {
    return UIPauseManager::IsActive() || IsPlaySuspended() || UIPortretDialogs::isEnabled || UILevelEnd::isActive() ||
           UIDialogs::isEnabled();
}

bool IsSurvivalPaused() {
    return Survival::isSurvivalLevel() && Survival::isPaused;
}

bool IsHardGame() {
    // Without a CharHandler the game counts as not hard.
    return CharHandler::charHandler && CharHandler::charHandler->currentDif == CharChoice::Difficult::HARD;
}

}  // namespace game
