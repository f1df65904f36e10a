/*
 * Finds a short caption for the key bound to a control and writes it into a text. The label
 * refreshes when it is enabled and when a gamepad comes or goes, which it notices by comparing
 * each frame with `hadGamepad`.
 */
#include "interface/hud/bound_key_label.h"

#include <array>

#include "engine/ui/text.h"
#include "foundation/input/input_manager.h"

namespace game {
using namespace engine;

namespace {

// Indexed by the pad button's number, so the order matters: button 4 is "LB".
constexpr std::array kPadCaptions{"A", "B", "X", "Y", "LB", "RB", "Back", "Start", "LS", "RS", "LT", "RT"};
/// On a gamepad, running has no button.
constexpr char kStickCaption[] = "LS";

}  // namespace

std::string KeyCaption(KeyCode key) {
    if (IsPadButton(key)) {
        const int number = static_cast<int>(key) - static_cast<int>(PadButton(0));
        // A button past the end of the table shows its bare number, such as "12".
        return number < std::ssize(kPadCaptions) ? kPadCaptions[number] : std::to_string(number);
    }
    if (key == KeyCode::None) return "-";
    if (key == KeyCode::Escape) return "Esc";
    // The codes of digits and punctuation are the characters themselves.
    if (key > KeyCode::Space && key < KeyCode::A) return std::string(1, static_cast<char>(key));
    return std::string(KeyName(key));
}

void BoundKeyLabel::OnFrame() {
    if (UIInputManager::isGamepadExists() != hadGamepad) Refresh();
}

void BoundKeyLabel::Refresh() {
    // Stored before the early return below, or OnFrame would refresh again in every frame.
    hadGamepad = UIInputManager::isGamepadExists();
    if (hadGamepad && (control == KeyCodeID::RunLeft || control == KeyCodeID::RunRight)) {
        caption->text = kStickCaption;
        return;
    }
    const KeyCode padKey = hadGamepad ? KeyBindings::Get(control, BindingSet::Gamepad) : KeyCode::None;
    // A control with no pad binding falls back to its keyboard key, even while a gamepad is
    // connected.
    caption->text = KeyCaption(padKey != KeyCode::None ? padKey : KeyBindings::Get(control, BindingSet::Keyboard));
}

DESCRIBE(BoundKeyLabel, FIELDS(control, caption));

}  // namespace game
