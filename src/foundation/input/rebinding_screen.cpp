#include "foundation/input/rebinding_screen.h"

namespace game {

DESCRIBE(InputSettingsHandler, STATICS(openInputSettings));

}  // namespace game
