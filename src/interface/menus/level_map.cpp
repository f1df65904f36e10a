#include "interface/menus/level_map.h"

#include "platform/preferences.h"

namespace game {

DESCRIBE(OpenLevelMap, FIELDS(openLevelID), STATICS(handler), METHODS(OpenLevel));

void OpenLevelMap::OpenLevel() {
    if (handler) platform::Preferences::SetInt(fmt::format("LevelVisible_{}", handler->openLevelID), 1);
}

}  // namespace game
