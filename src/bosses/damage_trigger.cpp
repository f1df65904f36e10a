/*
 * A contact counts only if it is the active hero's and `isTriggered` is clear; a hit sets that
 * flag, and `OnEnable` clears it.
 */
#include "bosses/damage_trigger.h"

#include "engine/physics/body.h"
#include "world/hero_contact.h"

namespace game {

using namespace engine;

DESCRIBE(DamageTrigger, FIELDS(damage, useImpulse, impulseForce, damageEffect));

void DamageTrigger::OnTriggerEnter(Collider& other) {
    if (isTriggered || !IsActiveHero(other)) return;
    Character& hero = *Character::activeCharacter;
    hero.CutHealth(damage, true);
    if (useImpulse && hero.grounded()) hero.physics->AddImpulse(kUp * impulseForce);
    damageEffect.CreateAt(hero.Position());
    isTriggered = true;
}

}  // namespace game
