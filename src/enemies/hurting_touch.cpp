/*
 * Hurts a living, free hero who stays in the trigger, at most once per period.
 */
#include "enemies/hurting_touch.h"

#include "enemies/conditions.h"
#include "engine/physics/collider.h"
#include "hero/character.h"

namespace game {

using namespace engine;

DESCRIBE(HurtingTouch, FIELDS(damage, period, onHit));

void HurtingTouch::OnTriggerStay(Collider& other) {
    const Ref<Character> hero = other.Get<Character>();
    // nextHit starts at 0, so the first touch hurts at once; leaving the trigger does not reset
    // it.
    if (!hero || hero->isDead || !IsHeroFree() || Time::Now() < nextHit) return;
    nextHit = Time::Now() + period;
    hero->CutHealth(damage, true);
    onHit.Invoke();
}

}  // namespace game
