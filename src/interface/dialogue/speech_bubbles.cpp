#include "interface/dialogue/speech_bubbles.h"

namespace game {

DESCRIBE(UIDialogs, STATE(isEnabled, queuedLines), STATICS(dialogs));

}  // namespace game
