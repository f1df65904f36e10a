/*
 * Turns a key's name into its gamepad label by using the button's distance from pad button 0 as an
 * index into a fixed table.
 */
#include "foundation/input/button_names.h"

#include <iterator>

#include "engine/input/key_code.h"

namespace game {
using namespace engine;

namespace {

constexpr std::string_view kButtonNames[] = {
    "A (1) Button", "B (2) Button", "X (3) Button", "Y (4) Button",     "Left Bumper",
    "Right Bumper", "Back Button",  "Start Button", "Left Click Stick", "Right Click Stick",
};

}  // namespace

std::string_view PadButtonName(std::string_view keyName, std::string_view spare) {
    const KeyCode key = KeyNamed(keyName).value_or(KeyCode::None);
    if (!IsPadButton(key)) return "None";
    const int number = static_cast<int>(key) - static_cast<int>(PadButton(0));
    // Button 3 reads "Y (4) Button", while button 10 is past the table's end and gives `spare`.
    return number < std::ssize(kButtonNames) ? kButtonNames[number] : spare;
}

}  // namespace game
