/*
 * Keeps one key for each pair of control and binding set in the preferences, with a table of
 * defaults behind it. `Get` reads the store on each call and holds no copy, so a caller that wants
 * to notice a change has to ask again.
 */
#include "foundation/input/key_bindings.h"

#include <algorithm>

#include "engine/core.h"
#include "platform/preferences.h"

namespace game {
using namespace engine;
using platform::Preferences;

namespace {

struct DefaultKeys {
    KeyCodeID control;
    KeyCode keyboard;
    KeyCode gamepad;
};

// `PadButton` counts from 0, while the labels that the player reads count from 1: number 0 is "A
// (1) Button".
constexpr KeyCode kPadA = PadButton(0);
constexpr KeyCode kPadB = PadButton(1);
constexpr KeyCode kPadX = PadButton(2);
constexpr KeyCode kPadY = PadButton(3);
constexpr KeyCode kRightBumper = PadButton(5);
constexpr KeyCode kPadBack = PadButton(6);
constexpr KeyCode kPadStart = PadButton(7);

/// On a gamepad it is the stick that runs.
constexpr DefaultKeys kDefaults[] = {
    {.control = KeyCodeID::Jump, .keyboard = KeyCode::Space, .gamepad = kPadA},
    {.control = KeyCodeID::RunLeft, .keyboard = KeyCode::A, .gamepad = KeyCode::None},
    {.control = KeyCodeID::RunRight, .keyboard = KeyCode::D, .gamepad = KeyCode::None},
    {.control = KeyCodeID::Spell01, .keyboard = KeyCode::J, .gamepad = kPadX},
    {.control = KeyCodeID::Spell02, .keyboard = KeyCode::K, .gamepad = kPadY},
    {.control = KeyCodeID::Spell03, .keyboard = KeyCode::L, .gamepad = kPadB},
    {.control = KeyCodeID::Spell04, .keyboard = KeyCode::I, .gamepad = kRightBumper},
    {.control = KeyCodeID::Menu, .keyboard = KeyCode::Escape, .gamepad = kPadStart},
    {.control = KeyCodeID::Baggage, .keyboard = KeyCode::Tab, .gamepad = kPadBack},
};

// Jump on the gamepad is stored under "JumpGamepad". The suffix keeps the two sets apart, and a
// change to a control's name or to a suffix would lose sight of bindings already stored.
std::string PreferenceKey(KeyCodeID control, BindingSet set) {
    return NameOf(control) + (set == BindingSet::Keyboard ? "Keyboard" : "Gamepad");
}

}  // namespace

KeyCode KeyBindings::Default(KeyCodeID control, BindingSet set) {
    // Searching an array yields a plain pointer, which equals the array's end for a control that
    // is not in the table, such as `None`.
    const DefaultKeys* keys = std::ranges::find(kDefaults, control, &DefaultKeys::control);
    if (keys == std::end(kDefaults)) return KeyCode::None;
    return set == BindingSet::Keyboard ? keys->keyboard : keys->gamepad;
}

KeyCode KeyBindings::Get(KeyCodeID control, BindingSet set) {
    const KeyCode fallback = Default(control, set);
    // The default goes in as the value for a missing entry, so a control that was never rebound
    // needs nothing in the store.
    const auto stored =
        static_cast<KeyCode>(Preferences::GetInt(PreferenceKey(control, set), static_cast<int>(fallback)));
    // A stored number that names no key at all would leave the control dead with no way to see why. A stored None is
    // a binding like any other.
    const bool isNoKey = stored != KeyCode::None && KeyName(stored) == KeyName(KeyCode::None);
    // For RunLeft on the keyboard, a number that names no key gives A, while a stored None stays
    // None.
    return isNoKey ? fallback : stored;
}

// Checks neither the kind of key nor whether another control has it; the rebinding screen takes
// care of both.
void KeyBindings::Set(KeyCodeID control, BindingSet set, KeyCode key) {
    // The number of the key is what is stored, so renumbering `KeyCode` would change what existing
    // bindings mean.
    Preferences::SetInt(PreferenceKey(control, set), static_cast<int>(key));
}

DESCRIBE_ENUM(KeyCodeID, Jump, RunLeft, RunRight, Spell01, Spell02, Spell03, Spell04, Menu, Baggage, None);

}  // namespace game
