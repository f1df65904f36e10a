/*
 * Decides when enemies wake and freeze by where the hero is. A zone latches isTriggered once he
 * has been inside; a sensor tied to it does nothing until then. After that WakeSensor measures the
 * distance at each physics step and leaves the decision to Sense() of the derived type.
 */
#include "enemies/placement/wake_zones.h"

#include <cmath>

#include "enemies/enemy.h"
#include "hero/character.h"

namespace game {

using namespace engine;

namespace {

constexpr float kRangeFactor = 3;
constexpr float kSameFloor = 1;

}  // namespace

DESCRIBE(EnemyTriggerZone, FIELDS(maxOffsetX, maxOffsetY), STATE(isTriggered), METHODS(CleanZones));
DESCRIBE(WakeSensor, FIELDS(enemy, distance, triggerZone));
DESCRIBE(AITargetCatch, BASE(WakeSensor), FIELDS(dontExitTarget));
DESCRIBE(AI_Target_Catch_2, BASE(WakeSensor));

bool EnemyTriggerZone::InTheArea(Vec2 point) const {
    const Vec2 offset = point - Position();
    return std::abs(offset.x) <= maxOffsetX && std::abs(offset.y) <= maxOffsetY;
}

void EnemyTriggerZone::CleanZones() {
    for (const Ref<EnemyTriggerZone>& zone : FindAll<EnemyTriggerZone>()) zone->isTriggered = false;
}

void EnemyTriggerZone::OnPhysicsStep() {
    if (Character::activeCharacter && InTheArea(Character::activeCharacter->Position())) isTriggered = true;
}

void WakeSensor::OnPhysicsStep() {
    const Ref<Character> hero = Character::activeCharacter;
    if (!hero || !enemy || (triggerZone && !triggerZone->isTriggered)) return;
    // Sense() and Wake() use enemy unchecked and rely on the test above. With distance at 2 the
    // hero is in range up to and including 6 units.
    Sense(hero->Owner(), Distance(enemy->Position(), hero->Position()) <= kRangeFactor * distance);
}

void WakeSensor::Wake() {
    enemy->Unfreeze();
    enemy->SetTriggered();
}

void AITargetCatch::Sense(const GameObject& /*hero*/, bool isInRange) {
    if (isInRange) return Wake();
    if (!dontExitTarget) enemy->Freeze();
}

void AI_Target_Catch_2::Sense(const GameObject& hero, bool isInRange) {
    if (!isInRange) return enemy->Freeze();
    // An enemy already triggered wakes whatever the height. Otherwise a gap of 0.9 wakes it and a
    // gap of 1 leaves it as it is, neither woken nor frozen.
    if (enemy->isTriggered || std::abs(enemy->Position().y - hero.Position().y) < kSameFloor) Wake();
}

}  // namespace game
