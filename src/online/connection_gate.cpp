#include "online/connection_gate.h"

namespace game {

DESCRIBE(UIAuthManager, FIELDS(panel), STATE(isVisible), STATICS(manager));

}  // namespace game
