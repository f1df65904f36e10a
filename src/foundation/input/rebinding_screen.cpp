/*
 * Shows one set of bindings and captures a new key for a chosen row. A row's `BeginChange` reaches
 * the screen through the static `inputSettings`, and `ShowChangeField` opens the dialog and starts
 * the wait. `OnLateFrame` then picks the first fresh key and cancels, binds or refuses. These
 * paths end in `Redraw`, at once or after a delay, which closes the dialog and copies the stored
 * bindings into the rows. The handler at the end opens the screen's panel on request.
 */
#include "foundation/input/rebinding_screen.h"

#include <algorithm>

#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/ui.h"
#include "foundation/input/button_names.h"
#include "foundation/settings/settings_data.h"
#include "foundation/text/fixed_texts.h"
#include "interface/menus/menu_layout.h"
#include "interface/menus/menu_panels.h"
#include "interface/menus/modal_window.h"

namespace game {
using namespace engine;

namespace {

constexpr float kRefusalShowTime = 2.5f;
constexpr float kRedrawDelay = 0.01f;
/// Lets the menu open its main panel first.
constexpr float kOpenDelay = 0.1f;

}  // namespace

void UIInputID::BeginChange() {
    UIInputsSettings::ShowChangeField(keyCodeID);
}

void UIInputsSettings::OnCreate() {
    inputSettings = this;
    // Also makes the first redraw, which fills the rows' keys that `GetExistanceKey` searches.
    SetControlls(false);
}

std::string UIInputsSettings::GetGamepadNameFor(std::string_view name) {
    Log::Info("Name: {}", name);
    // A button beyond the named ten shows as an empty label here.
    return std::string(PadButtonName(name, ""));
}

void UIInputsSettings::SetControlls(bool controllsID) {
    // With no gamepad listed, the request is dropped and the screen stays on its present set.
    if (controllsID && Input::PadNames().empty()) return;
    isGamePadConstrolls = controllsID;
    // The button of the set on show is disabled, and the other one is left to switch with.
    keypadBTN->interactable = isGamePadConstrolls;
    gamepadBTN->interactable = !isGamePadConstrolls;
    Redraw();
}

void UIInputsSettings::Redraw() {
    selectKeyDialog->SetActive(false);
    for (InputID& row : inputs) {
        row.keypadKey = KeyBindings::Get(row.keyID, BindingSet::Keyboard);
        row.gamepadKey = KeyBindings::Get(row.keyID, BindingSet::Gamepad);
        DrawRow(row);
    }
}

// Takes the keys from the row, so `Redraw` has to refresh them first. Each row needs its
// `inputGraphics` with a text in it.
void UIInputsSettings::DrawRow(const InputID& row) const {
    Text& label = *row.inputGraphics->inputKeyCode;
    const bool isFixed = isGamePadConstrolls && row.useCustom;
    label.color = isFixed ? solidKeyColor : normalKeyColor;
    if (isFixed) {
        label.text = Translate(row.customName);
    } else if (isGamePadConstrolls) {
        label.text = GetGamepadNameFor(KeyName(row.gamepadKey));
    } else {
        label.text = KeyName(row.keypadKey);
    }
}

UIInputsSettings::InputID UIInputsSettings::GetInputID(KeyCodeID keyID) const {
    const auto row = std::ranges::find(inputs, keyID, &InputID::keyID);
    return row != inputs.end() ? *row : InputID{.useCustom = true};
}

// Goes by the rows as last redrawn, not by the store, and gives the first match in either set. The
// key must be a real one, as None would match a row with an empty binding.
KeyCodeID UIInputsSettings::GetExistanceKey(KeyCode key) const {
    const auto hasKey = [&](const InputID& row) { return row.keypadKey == key || row.gamepadKey == key; };
    const auto row = std::ranges::find_if(inputs, hasKey);
    return row != inputs.end() ? row->keyID : KeyCodeID::None;
}

void UIInputsSettings::ShowChangeField(KeyCodeID keyID) {
    if (!inputSettings) return;
    UIInputsSettings& screen = *inputSettings;
    // On the gamepad's set this also turns away a control that has no row, since `GetInputID`
    // returns a fixed blank for it.
    if (screen.isGamePadConstrolls && screen.GetInputID(keyID).useCustom) return;
    screen.waitingForKey = true;
    screen.waitingKeyID = keyID;
    // If Enter opened the dialog, it is still down now and would be taken as the answer at once.
    screen.openingKeys.assign(Input::KeysDown().begin(), Input::KeysDown().end());
    screen.selectKeyDialog->SetActive(true);
}

void UIInputsSettings::CancelChange() {
    waitingForKey = false;
    // A delayed redraw left running would close a dialog that had been opened again in the
    // meantime.
    CancelCalls("Redraw");
    Redraw();
}

KeyCode UIInputsSettings::GetGamepadPressedButton() const {
    for (int number = 0; number < kPadButtonCount; ++number) {
        const KeyCode button = PadButton(number);
        // The lowest number wins when several fresh buttons are held: with 2 and 5 down, 2 is
        // taken.
        if (Input::IsHeld(button) && std::ranges::count(openingKeys, button) == 0) return button;
    }
    return KeyCode::None;
}

KeyCode UIInputsSettings::PressedKey() const {
    if (isGamePadConstrolls) return GetGamepadPressedButton();
    for (const KeyCode key : Input::KeysDown()) {
        if ((IsKeyboardKey(key) || IsPadButton(key)) && std::ranges::count(openingKeys, key) == 0) return key;
    }
    return KeyCode::None;
}

/// Late, so that everything else has seen this frame's key while the dialog still covered it.
void UIInputsSettings::OnLateFrame() {
    if (!waitingForKey) return;
    // A key leaves the list once it is let go, so pressing Enter a second time can bind it.
    std::erase_if(openingKeys, [](KeyCode key) { return !Input::IsHeld(key); });
    const KeyCode key = PressedKey();
    if (key == KeyCode::None) return;

    whiteblock->SetActive(true);
    // Both keys cancel the capture, so neither can be bound by pressing it.
    if (key == KeyCode::Escape || key == KeyCode::Backspace) return CancelChange();
    // Cleared before the delayed redraw, so that no second key is taken while the dialog is still
    // showing.
    waitingForKey = false;
    // The kind of key has to match the set. Only the keyboard's set can reach `Refuse`, with a pad
    // button, because `PressedKey` looks at nothing but pad buttons for the other set.
    IsPadButton(key) == isGamePadConstrolls ? Bind(key) : Refuse();
}

void UIInputsSettings::Refuse() {
    selectKeyText->text = SettingsPackage::Load().lang == 1 ? "Некорректная клавиша для этого набора управления."
                                                            : "Not correct button for this controlls list.";
    Log::Info("Not correct button for this controlls list");
    CallAfter("Redraw", kRefusalShowTime);
}

void UIInputsSettings::Bind(KeyCode key) {
    const BindingSet set = ShownSet();
    // Read before the new key overwrites it, since it may have to go to another control.
    const KeyCode oldKey = KeyBindings::Get(waitingKeyID, set);
    KeyBindings::Set(waitingKeyID, set, key);
    // With RunLeft on A and RunRight on D, giving D to RunLeft finds RunRight and hands it A. This
    // relies on the rows still holding the old keys: after a redraw both would show D, and the
    // search could stop at RunLeft itself. Choosing the key that the control already has just
    // stores it twice.
    if (CheckExistance(key)) KeyBindings::Set(GetExistanceKey(key), set, oldKey);
    Log::Info("New key for {} {} is {}", isGamePadConstrolls ? "Gamepad" : "Keyboard", NameOf(waitingKeyID),
              KeyName(key));
    CallAfter("Redraw", kRedrawDelay);
}

void UIInputsSettings::SkipToDefault() {
    UIModalWindow::AskYesOrNo(srcTag::ResetParams, srcTag::ResetDesc,
                              [screen = Ref(this)](bool answer) { screen->ModalAnswerSkipToDefault(answer); });
}

// Resets both sets, whichever is on show, but only for controls that have a row. The redraw has to
// follow the loop to pick up the restored keys.
void UIInputsSettings::ModalAnswerSkipToDefault(bool answer) {
    if (!answer) return;
    for (const InputID& row : inputs) {
        for (const BindingSet set : {BindingSet::Keyboard, BindingSet::Gamepad}) {
            KeyBindings::Set(row.keyID, set, KeyBindings::Default(row.keyID, set));
        }
    }
    Redraw();
}

void InputSettingsHandler::OnEnable() {
    CallAfter("OpenSettings", kOpenDelay);
}

void InputSettingsHandler::OpenSettings() {
    // Taking the request clears it, so enabling this object again does not reopen the panel. The
    // flag is static, which lets it be set before this object exists.
    if (std::exchange(openInputSettings, false)) UITotalMenuManager::OpenMenu(kInputSettingsPanel);
}

DESCRIBE(UIInputID, FIELDS(keyCodeID, inputKeyCode), METHODS(BeginChange));
DESCRIBE(UIInputsSettings::InputID, FIELDS(keyID, useCustom, customName, inputGraphics));
DESCRIBE(UIInputsSettings,
         FIELDS(inputs, normalKeyColor, solidKeyColor, whiteblock, keypadBTN, gamepadBTN, selectKeyDialog,
                selectKeyText),
         STATE(isGamePadConstrolls, waitingForKey, waitingKeyID), STATICS(inputSettings),
         METHODS(SetControlls, Redraw, CancelChange, SkipToDefault, ModalAnswerSkipToDefault));
DESCRIBE(InputSettingsHandler, METHODS(OpenSettings), STATICS(openInputSettings));

}  // namespace game
