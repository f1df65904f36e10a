/*
 * Shows a void in front of the hero during the wind-up, then swaps it for a projectile. Energy is
 * taken only once that is launched, so a dropped cast is free.
 */
#include "hero/spells/dovan/dovan_void.h"

#include "enemies/projectiles/targeted_bullet.h"
#include "hero/character_ability.h"

namespace game {

using namespace engine;
using enum Character::CharacterState;

DESCRIBE(DovanVoid, BASE(ThrownSpell), FIELDS(attackTime, voidPref, voidObject, voidOffsetRight, voidOffsetLeft),
         METHODS(LateShow));

namespace {

constexpr float kOpeningDelay = 0.5f;
constexpr float kMasteredDamageFactor = 2;

// Outside a survival run no cast is free. With an ability value of 20, a roll of 20 is free and 21
// is not.
bool RollsFreeCast() {
    if (!CharacterAbility::IsEnabled()) return false;
    return static_cast<float>(Random::Range(0, 100)) <= CharacterAbility::GetAbilityValue(AbilityType::Dovan_Void);
}

}  // namespace

void DovanVoid::TriggerOn() {
    if (!CanCast(energyUsage)) return;
    WindUp(attackTime, SpellID4, "Bezdna");
    Play("DovanUlt");
    CallAfter("LateShow", kOpeningDelay);
}

void DovanVoid::LateShow() {
    // The side is chosen as the void appears, not when the cast starts.
    voidObject->SetPosition(Ahead(voidOffsetRight, voidOffsetLeft).Position());
    voidObject->SetActive(true);
}

void DovanVoid::LateThrow() {
    if (DropUnlessPosed(SpellID4)) return;
    voidObject->SetActive(false);
    TargetedBullet& hurled = Launch(voidPref);
    if (CharacterAbility::IsMastered(AbilityType::Dovan_Void)) hurled.damage *= kMasteredDamageFactor;
    if (!RollsFreeCast()) owner->CutEnergy(energyUsage);
}

// Hides a void that was shown but not yet hurled when the spell ends.
void DovanVoid::OnEnded() {
    voidObject->SetActive(false);
}

}  // namespace game
