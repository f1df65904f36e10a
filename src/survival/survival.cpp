#include "survival/survival.h"

#include "foundation/loading/scene_loader.h"
#include "hero/character.h"

namespace game {

void Survival::RestartSurvival() {
    if (!instance) return;
    instance->currentLevelID = 0;
    LoadingSceneManager::LoadScene(kSurvivalScene);
}

void Survival::ExitMenu() {
    if (instance) instance->currentLevelID = kNoLevel;
    LoadingSceneManager::LoadScene(kMainMenuScene);
}

DESCRIBE(Survival, STATE(isSurvivalLevel, isPaused, currentLevelID, currentDifficult), STATICS(instance));

DESCRIBE(SurvivalUnit);

void Survival::ReduceSurvivalUnits() {
    if (instance) --instance->unitsLeft;
}

void Survival::OnCharacterDeath() {
    if (isSurvivalLevel()) Character::activeCharacter->LockPlayer(true);
}

}  // namespace game
