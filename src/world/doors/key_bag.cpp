#include "world/doors/key_bag.h"

namespace game {

DESCRIBE(CharKeyBag, FIELDS(keys), STATICS(keyBag));

}  // namespace game
