#pragma once

#include "engine/input/key_code.h"

namespace game {

/// The controls that the game asks for. Bindings are stored under these names.
enum class KeyCodeID { Jump, RunLeft, RunRight, Spell01, Spell02, Spell03, Spell04, Menu, Baggage, None };

/// Each control has one binding of either kind.
enum class BindingSet { Keyboard, Gamepad };

/// The player's key bindings, as the input service, the rebinding screen and the help page all see them.
class KeyBindings {
public:
    static engine::KeyCode Default(KeyCodeID control, BindingSet set);
    /// The stored binding, or else the default.
    static engine::KeyCode Get(KeyCodeID control, BindingSet set);
    /// Leaves saving the store to the caller.
    static void Set(KeyCodeID control, BindingSet set, engine::KeyCode key);
};

}  // namespace game
