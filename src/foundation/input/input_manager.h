#pragma once

#include <vector>

#include "engine/core/component.h"
#include "foundation/input/input_handle.h"
#include "foundation/input/key_bindings.h"

namespace game {

/// Answers for the game's controls from the keyboard, the gamepad and the on-screen buttons alike.
/// In a scene without one, nothing is ever pressed.
class UIInputManager : public engine::Component {
public:
    struct InputTrigger {
        KeyCodeID keycodeID = KeyCodeID::None;
        /// The control's on-screen button, if it has one.
        engine::Ref<UIInputHandle> handle;

        /// Read from the bindings when the service starts.
        engine::KeyCode keypadKey = engine::KeyCode::None;
        engine::KeyCode gamepadKey = engine::KeyCode::None;
    };

    static inline engine::Ref<UIInputManager> input;

    std::vector<InputTrigger> inputs;
    /// The on-screen buttons, which make way for a portrait dialogue and for the results screen, round whose edges
    /// they would show to no purpose.
    engine::Ref<engine::GameObject> leftPanel;
    engine::Ref<engine::GameObject> rightPanel;

    static bool GetKey(KeyCodeID keyID);
    static bool GetKeyDown(KeyCodeID keyID);
    static bool GetKeyUp(KeyCodeID keyID);
    /// From an on-screen button, or else twice the stick. Keys do not count.
    static float GetHorizontal();
    static float GetVertical();
    /// The control's first trigger or null, good until the end of the frame.
    static InputTrigger* GetInputButton(KeyCodeID keyID);
    /// Lets go of every on-screen button without reporting a release.
    static void FlushInputs();
    static void Clean() { FlushInputs(); }

    /// How far the stick is pushed sideways; 1 when it is not in use.
    static float inputSpeed();
    static bool isGamepadExists();

private:
    void OnEnable() override { input = this; }
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace game
