#pragma once

#include <string_view>

namespace game {

/// What the player reads for the gamepad button of that key name: `spare` for one beyond the usual ten, and "None"
/// for a key that is no gamepad button.
std::string_view PadButtonName(std::string_view keyName, std::string_view spare);

}  // namespace game
