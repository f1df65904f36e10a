/*
 * Turns the number of sword hits into a verdict: CheckConditions locks the hero, records the
 * evasion if hits is still zero, and calls InvokeCutscene by name after a delay. SiviSwordBullet
 * raises the shared count.
 */
#include "bosses/sivi/swords_counter.h"

#include "hero/character.h"
#include "online/achievements/achievement_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr float kCutsceneDelay = 1.5f;

}  // namespace

DESCRIBE(SiviSwordsCounter, FIELDS(cutscene), STATICS(hits), METHODS(CheckConditions, InvokeCutscene));
DESCRIBE(checkswords, METHODS(check));

void SiviSwordsCounter::CheckConditions() {
    Character::activeCharacter->LockPlayer(true);
    Log::Info("Hits cound: {}", hits);
    if (hits == 0) {
        Log::Info("<<<< SIVI EVASION GETS OK!");
        AchievementManager::SetData("SiviEvasion", "EvasionCounter", 1);
    } else {
        Log::Info("<<<< SIVI EVASION GETS ERROR: {}", hits);
    }
    CallAfter("InvokeCutscene", kCutsceneDelay);
}

void SiviSwordsCounter::InvokeCutscene() {
    if (cutscene) cutscene->SetActive(true);
}

void checkswords::check() {
    // The scene must hold a SiviSwordsCounter, as the result is used unchecked.
    FindFirst<SiviSwordsCounter>()->CheckConditions();
}

}  // namespace game
