/*
 * Casts a shot that moving interrupts, though letting go of the control does not. TriggerOn winds
 * up, LateThrow pays and launches, and the physics step ends the cast as soon as the hero moves.
 * Throwing, breaking off and moving all set exitDelay, which holds back the next cast.
 */
#include "hero/spells/dovan/dovan_shot.h"

#include <algorithm>

#include "enemies/projectiles/targeted_bullet.h"
#include "hero/character_ability.h"

namespace game {

using namespace engine;

DESCRIBE(DovanShot, BASE(ThrownSpell), FIELDS(attackTime, exitTime, shotPref));

namespace {

constexpr const char* kAnimation = "Meteorit";
/// For an instant, the cast all but stops a run.
constexpr float kBrakeTime = 0.01f;
constexpr float kBrakeRate = 1000;

}  // namespace

void DovanShot::TriggerOn() {
    if (!CanCast(energyUsage) || owner->isMoving() || exitDelay > 0) return;
    WindUp(attackTime, Character::CharacterState::SpellID3, kAnimation);
    owner->SetSmooth(kBrakeTime, kBrakeRate);
    owner->SetSound(Character::kBodySounds, "DovanShot", true, 0);
}

void DovanShot::TriggerOff() {
    if (attackDelay <= 0) BreakAll();
}

void DovanShot::BreakAll() {
    Stop();
    exitDelay = exitTime;
}

void DovanShot::OnPhysicsStep() {
    ThrownSpell::OnPhysicsStep();
    exitDelay -= Time::Delta();
    if (!triggered || !owner->isMoving()) return;
    exitDelay = exitTime;
    owner->ExitSpell(this);
}

void DovanShot::LateThrow() {
    // The throw is dropped only if the spell is no longer the active one and the hero has also
    // left the pose or moved.
    const bool keptStill = owner->IsAnimation(kAnimation) && !owner->isMoving();
    if (owner->usableSpell() != this && !keptStill) {
        attackDelay = 0;
        return;
    }

    // Each level takes 1 off the price, down to nothing: a cost of 3 is 1 at level 2 and 0 at
    // level 5.
    owner->CutEnergy(std::max(energyUsage - CharacterAbility::LevelInRun(AbilityType::Dovan_Shot), 0));
    TargetedBullet& shot = Launch(shotPref);
    if (CharacterAbility::IsMastered(AbilityType::Dovan_Shot)) shot.oneShot = false;
    exitDelay = exitTime;
}

}  // namespace game
