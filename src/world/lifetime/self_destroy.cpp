/*
 * Chooses one of three ends when the object starts: at once if the hero is too far off, by a
 * countdown of its own that can stand still, or by the engine's delayed destruction.
 */
#include "world/lifetime/self_destroy.h"

#include "hero/character.h"
#include "interface/menus/pause_manager.h"

namespace game {
using namespace engine;
namespace {

constexpr float kNoticeableDistance = 12;

}  // namespace

DESCRIBE(SelfDestroy, FIELDS(time, dontDestroyOnDistance, timeWithPauseController), METHODS(SetTime, destroy));

void SelfDestroy::destroy() {
    Owner().Destroy();
}

void SelfDestroy::OnStart() {
    const Ref<Character> hero = Character::activeCharacter;
    // Without an active hero the distance is not checked, and the object lives out its time.
    if (!dontDestroyOnDistance && hero && Distance(Position(), hero->Position()) > kNoticeableDistance) {
        destroy();
    } else if (timeWithPauseController) {
        isInited = true;
    } else {
        Owner().Destroy(time);
    }
}

void SelfDestroy::OnPhysicsStep() {
    const Ref<Character> hero = Character::activeCharacter;
    if (!isInited || !hero || hero->lockPlayer || UIPauseManager::isPaused()) return;
    time -= Time::Delta();
    if (time > 0) return;
    // Cleared first, so that a further step cannot ask for the destruction again.
    isInited = false;
    destroy();
}

}  // namespace game
