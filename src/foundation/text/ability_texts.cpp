#include "foundation/text/ability_texts.h"

#include "engine/core.h"

namespace game {

DESCRIBE(abilityTranslateSource, FIELDS(abilityName, TranslatesDesc));
DESCRIBE(UIAbilityTranslatesSystem, FIELDS(abilityTranslateSources));

}  // namespace game
