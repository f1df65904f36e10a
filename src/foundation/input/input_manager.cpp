/*
 * Merges the keyboard, the gamepad and the on-screen buttons into one answer for each control. The
 * static queries go through the triggers of the service that was enabled last, whose keys are
 * copied from the bindings when it starts. Buttons are read through `ReadControl` and steering
 * through `ReadAxis`, and both skip on-screen buttons that cannot be used. Each frame the service
 * also shows or hides the on-screen panels.
 */
#include "foundation/input/input_manager.h"

#include <algorithm>

#include "engine/core.h"
#include "engine/input/input.h"
#include "interface/dialogue/portrait_dialogue.h"
#include "interface/results/level_end.h"

namespace game {
using namespace engine;

namespace {

using InputTrigger = UIInputManager::InputTrigger;

constexpr std::string_view kStickX = "GP X";
constexpr std::string_view kStickY = "GP Y";
/// Half a push of the stick already counts in full.
constexpr float kStickGain = 2;

// Empty when there is no service, so that loops over it simply do nothing. The span points into
// the service's own vector and must not be kept across a change to that list.
std::span<InputTrigger> Triggers() {
    return UIInputManager::input ? UIInputManager::input->inputs : std::span<InputTrigger>();
}

/// The trigger's on-screen button if it can be used. One that cannot is let go, or it would stay held.
const UIInputHandle* UsableHandle(const InputTrigger& trigger) {
    UIInputHandle* handle = trigger.handle.Get();
    if (!handle || handle->Interactable()) return handle;
    handle->Up();
    return nullptr;
}

// The two function arguments choose the question, such as held or just pressed, for keys and
// on-screen buttons alike.
bool ReadControl(KeyCodeID control, bool (*askKey)(KeyCode), bool (UIInputHandle::*askHandle)() const) {
    for (const InputTrigger& trigger : Triggers()) {
        if (trigger.keycodeID != control) continue;
        if (askKey(trigger.keypadKey) || askKey(trigger.gamepadKey)) return true;
        // A usable on-screen button settles the answer, even when it is no. Without one, the
        // search goes on to a later trigger of the same control.
        if (const UIInputHandle* handle = UsableHandle(trigger)) return (handle->*askHandle)();
    }
    return false;
}

float ReadAxis(std::string_view stickAxis, float UIInputHandle::*value) {
    // Needed although `Triggers` copes with a missing service: the loop would be skipped and the
    // stick would still steer.
    if (!UIInputManager::input) return 0;
    for (const InputTrigger& trigger : Triggers()) {
        const UIInputHandle* handle = UsableHandle(trigger);
        // Zero counts as no answer, which lets the next button or the stick steer.
        if (handle && handle->*value != 0) return handle->*value;
    }
    // A push of 0.3 gives 0.6 and a full push gives 2, since nothing here limits the result to 1.
    return UIInputManager::isGamepadExists() ? kStickGain * Input::Axis(stickAxis) : 0;
}

}  // namespace

bool UIInputManager::GetKey(KeyCodeID keyID) {
    return ReadControl(keyID, Input::IsHeld, &UIInputHandle::IsHeld);
}

bool UIInputManager::GetKeyDown(KeyCodeID keyID) {
    return ReadControl(keyID, Input::WentDown, &UIInputHandle::WentDown);
}

bool UIInputManager::GetKeyUp(KeyCodeID keyID) {
    return ReadControl(keyID, Input::WentUp, &UIInputHandle::WentUp);
}

float UIInputManager::GetHorizontal() {
    return ReadAxis(kStickX, &UIInputHandle::horizontal);
}

float UIInputManager::GetVertical() {
    return ReadAxis(kStickY, &UIInputHandle::vertical);
}

InputTrigger* UIInputManager::GetInputButton(KeyCodeID keyID) {
    const std::span<InputTrigger> triggers = Triggers();
    const auto found = std::ranges::find(triggers, keyID, &InputTrigger::keycodeID);
    return found == triggers.end() ? nullptr : &*found;
}

void UIInputManager::FlushInputs() {
    for (const InputTrigger& trigger : Triggers()) {
        if (trigger.handle) trigger.handle->Flush();
    }
}

float UIInputManager::inputSpeed() {
    const float push = isGamepadExists() ? std::abs(Input::Axis(kStickX)) : 0;
    // A push of -0.4 gives 0.4. A stick at rest gives 1 instead of 0, so that a speed multiplied
    // by this is not stopped for a player who uses keys.
    return push == 0 ? 1 : push;
}

bool UIInputManager::isGamepadExists() {
    // An entry with an empty name does not count, so a list of nothing but empty names means no
    // gamepad.
    return std::ranges::any_of(Input::PadNames(), [](const std::string& name) { return !name.empty(); });
}

void UIInputManager::OnStart() {
    for (InputTrigger& trigger : inputs) {
        trigger.keypadKey = KeyBindings::Get(trigger.keycodeID, BindingSet::Keyboard);
        trigger.gamepadKey = KeyBindings::Get(trigger.keycodeID, BindingSet::Gamepad);
    }
}

void UIInputManager::OnFrame() {
    const bool shown = !UIPortretDialogs::isEnabled && !UILevelEnd::isActive();
    for (const Ref<GameObject>& panel : {leftPanel, rightPanel}) {
        // Set anew each frame, so a panel that other code hides or shows goes back to this state
        // on the next one.
        if (panel) panel->SetActive(shown);
    }
}

DESCRIBE(UIInputManager::InputTrigger, FIELDS(keycodeID, handle));
DESCRIBE(UIInputManager, ORDER(-50), FIELDS(inputs, leftPanel, rightPanel), STATICS(input),
         STATE(inputSpeed, isGamepadExists),
         METHODS(GetKey, GetKeyDown, GetKeyUp, GetHorizontal, GetVertical, FlushInputs, Clean));

}  // namespace game
