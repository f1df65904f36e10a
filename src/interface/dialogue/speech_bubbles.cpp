#include "interface/dialogue/speech_bubbles.h"

#include "hero/character.h"

namespace game {

DESCRIBE(UIDialogs, STATE(isEnabled, queuedLines), STATICS(dialogs));

void UIDialogs::SkipAll() {
    if (!dialogs) return;
    dialogs->queuedLines = 0;
    if (Character::activeCharacter) Character::activeCharacter->LockPlayer(false);
}

}  // namespace game
