/*
 * Turns trigger contacts and event calls into achievement steps, each passed to AchievementManager
 * as two strings and a 1. The triggers differ in whom they accept: some test for the hero's body,
 * others take any collider of his.
 */
#include "world/staging/achievement_triggers.h"

#include <fmt/core.h>

#include "online/achievements/achievement_manager.h"
#include "world/hero_contact.h"

namespace game {
using namespace engine;

DESCRIBE(FearlessFighter, METHODS(Achivon));
DESCRIBE(FearlessFighter1, BASE(FearlessFighter));
DESCRIBE(FearlessFighter2, BASE(FearlessFighter));
DESCRIBE(FearlessFighter3, BASE(FearlessFighter));

void FearlessFighter::Achivon() const {
    if (!CharHandler::charHandler) return;
    // Every difficulty other than EASY counts as hard: fight 2 reports Eyse_002 on EASY and
    // Hard_002 otherwise.
    const bool isEasy = CharHandler::charHandler->currentDif == CharChoice::Difficult::EASY;
    AchievementManager::SetData("Harder", fmt::format("{}{:03}", isEasy ? "Eyse_" : "Hard_", Number()), 1);
}

DESCRIBE(FinderSword, FIELDS(Collider), METHODS(Offcollider));

void FinderSword::Offcollider() {
    if (Collider) Collider->SetEnabled(false);
}

// Inside this class Collider names the field, so the parameter's type has to be written with its
// namespace.
void FinderSword::OnTriggerEnter(engine::Collider& other) {
    // The hero's other colliders may have touched it in the step that switched it off.
    if (!HeroOf(other) || (Collider && &Collider->Owner() == &Owner() && !Collider->IsEnabled())) return;
    AchievementManager::SetData("FinderSword", "Sword_001", 1);
    Offcollider();
}

DESCRIBE(Drunker);

void Drunker::OnTriggerEnter(Collider& other) {
    if (IsHeroBody(other)) AchievementManager::SetData("drunk", "drunk_001", 1);
}

DESCRIBE(sectretzone);

void sectretzone::OnTriggerEnter(Collider& other) {
    if (HeroOf(other)) AchievementManager::SetData("secretzone", "secretzone_001", 1);
}

DESCRIBE(findtainik);

void findtainik::OnTriggerEnter(Collider& other) {
    if (!IsHeroBody(other)) return;
    AchievementManager::SetData("Lovers", "Los_001", 1);
    // Removing the object keeps a later visit from reporting again.
    Owner().Destroy();
}

}  // namespace game
