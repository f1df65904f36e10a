#include "survival/survival.h"

#include "hero/character.h"

namespace game {

DESCRIBE(Survival, STATE(isSurvivalLevel, isPaused, currentLevelID, currentDifficult), STATICS(instance));

void Survival::OnCharacterDeath() {
    if (isSurvivalLevel()) Character::activeCharacter->LockPlayer(true);
}

}  // namespace game
