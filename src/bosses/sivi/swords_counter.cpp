#include "bosses/sivi/swords_counter.h"

namespace game {

DESCRIBE(SiviSwordsCounter, STATICS(hits));

}  // namespace game
