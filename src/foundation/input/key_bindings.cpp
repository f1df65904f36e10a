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

constexpr DefaultKeys kDefaults[] = {
    {KeyCodeID::Jump, KeyCode::Space, PadButton(0)},  // A
    {KeyCodeID::RunLeft, KeyCode::A, KeyCode::None},  // The stick runs.
    {KeyCodeID::RunRight, KeyCode::D, KeyCode::None}, {KeyCodeID::Spell01, KeyCode::J, PadButton(2)},  // X
    {KeyCodeID::Spell02, KeyCode::K, PadButton(3)},                                                    // Y
    {KeyCodeID::Spell03, KeyCode::L, PadButton(1)},                                                    // B
    {KeyCodeID::Spell04, KeyCode::I, PadButton(5)},    // The right bumper.
    {KeyCodeID::Menu, KeyCode::Escape, PadButton(7)},  // Start
    {KeyCodeID::Baggage, KeyCode::Tab, PadButton(6)},  // Back
};

std::string PreferenceKey(KeyCodeID control, BindingSet set) {
    return NameOf(control) + (set == BindingSet::Keyboard ? "Keyboard" : "Gamepad");
}

}  // namespace

KeyCode KeyBindings::Default(KeyCodeID control, BindingSet set) {
    const DefaultKeys* keys = std::ranges::find(kDefaults, control, &DefaultKeys::control);
    if (keys == std::end(kDefaults)) return KeyCode::None;
    return set == BindingSet::Keyboard ? keys->keyboard : keys->gamepad;
}

KeyCode KeyBindings::Get(KeyCodeID control, BindingSet set) {
    const int fallback = static_cast<int>(Default(control, set));
    return static_cast<KeyCode>(Preferences::GetInt(PreferenceKey(control, set), fallback));
}

void KeyBindings::Set(KeyCodeID control, BindingSet set, KeyCode key) {
    Preferences::SetInt(PreferenceKey(control, set), static_cast<int>(key));
}

DESCRIBE_ENUM(KeyCodeID, Jump, RunLeft, RunRight, Spell01, Spell02, Spell03, Spell04, Menu, Baggage, None);

}  // namespace game
