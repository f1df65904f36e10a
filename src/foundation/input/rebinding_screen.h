#pragma once

#include <string>
#include <vector>

#include "engine/content/phrase.h"
#include "engine/core/component.h"
#include "foundation/input/key_bindings.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// One row of the rebinding screen.
class UIInputID : public engine::Component {
public:
    KeyCodeID keyCodeID = KeyCodeID::None;
    engine::Ref<engine::Text> inputKeyCode;

    void BeginChange();
};

/// The rebinding screen. It shows the keyboard's bindings or the gamepad's, and two controls never share a key:
/// one that is given another's key leaves it its own.
class UIInputsSettings : public engine::Component {
public:
    struct InputID {
        KeyCodeID keyID = KeyCodeID::None;
        /// The gamepad's binding is fixed, and shows as `customName`.
        bool useCustom = false;
        engine::Phrase customName;
        engine::Ref<UIInputID> inputGraphics;

        // As of the last redraw.
        engine::KeyCode keypadKey = engine::KeyCode::None;
        engine::KeyCode gamepadKey = engine::KeyCode::None;
    };

    static inline engine::Ref<UIInputsSettings> inputSettings;

    std::vector<InputID> inputs;
    engine::Color normalKeyColor;
    /// For a fixed binding.
    engine::Color solidKeyColor;
    /// A flash for each key that the capture receives; it hides itself.
    engine::Ref<engine::GameObject> whiteblock;
    engine::Ref<engine::Button> keypadBTN;
    engine::Ref<engine::Button> gamepadBTN;
    engine::Ref<engine::GameObject> selectKeyDialog;
    engine::Ref<engine::Text> selectKeyText;

    bool isGamePadConstrolls = false;
    bool waitingForKey = false;
    KeyCodeID waitingKeyID = KeyCodeID::None;

    /// Waits for the control's new key.
    static void ShowChangeField(KeyCodeID keyID);
    static std::string GetGamepadNameFor(std::string_view name);

    /// True shows the gamepad's set, if there is a gamepad.
    void SetControlls(bool controllsID);
    void Redraw();
    void CancelChange();
    /// Asks first.
    void SkipToDefault();
    void ModalAnswerSkipToDefault(bool answer);

    /// A control without a row gets a blank one that counts as fixed.
    InputID GetInputID(KeyCodeID keyID) const;
    /// The control that has this key, or `None`.
    KeyCodeID GetExistanceKey(engine::KeyCode key) const;
    bool CheckExistance(engine::KeyCode key) const { return GetExistanceKey(key) != KeyCodeID::None; }
    engine::KeyCode GetGamepadPressedButton() const;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    BindingSet ShownSet() const { return isGamePadConstrolls ? BindingSet::Gamepad : BindingSet::Keyboard; }
    void DrawRow(const InputID& row) const;
    engine::KeyCode PressedKey() const;
    void Refuse();
    void Bind(engine::KeyCode key);

    /// The keys that opened the capture. They are not the answer until they have been let go.
    std::vector<engine::KeyCode> openingKeys;
};

/// Opens the rebinding screen when the player has left a level for it.
class InputSettingsHandler : public engine::Component {
public:
    static inline bool openInputSettings = false;

    void OpenSettings();

private:
    void OnEnable() override;
};

}  // namespace game
