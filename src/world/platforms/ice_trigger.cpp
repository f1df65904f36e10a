#include "world/platforms/ice_trigger.h"

namespace game {

DESCRIBE(IceTrigger);

}  // namespace game
