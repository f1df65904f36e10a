#include "world/hazards/freezing.h"

namespace game {

DESCRIBE(FreezingHandler, STATE(currentFreezingLevel));

}  // namespace game
