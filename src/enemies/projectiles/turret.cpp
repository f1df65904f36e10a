/*
 * Fires copies of a template while the hero is near: the physics step sets `isActivated` from the
 * distance, and the frame step counts down and shoots.
 */
#include "enemies/projectiles/turret.h"

#include "enemies/conditions.h"
#include "hero/character.h"

namespace game {

using namespace engine;

DESCRIBE(BulletRepeater, FIELDS(bulletPreff, timeRepeater, delayRepeater, distance), STATE(isActivated));

void BulletRepeater::OnPhysicsStep() {
    if (const Ref<Character> hero = Character::activeCharacter) {
        isActivated = Distance(hero->Position(), Position()) <= distance;
    }
}

void BulletRepeater::OnFrame() {
    if (!isActivated || IsPlaySuspended() || IsSurvivalPaused()) return;
    if (!IsHeroFree() || Character::activeCharacter->isDead) return;
    // Stands still while the turret is inactive or play is paused, and then resumes where it
    // stopped.
    delayRepeater -= Time::Delta();
    if (delayRepeater > 0) return;
    delayRepeater = timeRepeater;
    bulletPreff.Create({.position = Position(), .angle = Owner().LocalAngle()});
}

}  // namespace game
