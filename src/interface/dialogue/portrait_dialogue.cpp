#include "interface/dialogue/portrait_dialogue.h"

#include "engine/core.h"

namespace game {

DESCRIBE(UIPortretDialogs, STATICS(isEnabled));

}  // namespace game
