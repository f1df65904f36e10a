#pragma once

#include "engine/core.h"

namespace game {

/// Opens the main menu on its input settings when a level has asked for that.
class InputSettingsHandler : public engine::Component {
public:
    static inline bool openInputSettings = false;
};

}  // namespace game
