#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// Keyboard keys, mouse buttons and gamepad buttons in one numbering. Players' bindings are stored as these numbers,
/// so they never change. A key that types a character has that character's code.
// clang-format off
enum class KeyCode {
    None = 0,
    Backspace = 8, Tab, Return = 13, Pause = 19, Escape = 27, Space = 32, Quote = 39, Comma = 44, Minus, Period,
    Slash,
    Digit0 = 48, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Semicolon = 59, Equals = 61, LeftBracket = 91, Backslash, RightBracket, Backquote = 96,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, KeypadPeriod,
    KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    UpArrow, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    CapsLock = 300, RightShift, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
    MouseLeft = 320, MouseRight, MouseMiddle,
    JoystickButton0 = 330, JoystickButton1, JoystickButton2, JoystickButton3, JoystickButton4, JoystickButton5,
    JoystickButton6, JoystickButton7, JoystickButton8, JoystickButton9, JoystickButton10, JoystickButton11,
    JoystickButton12, JoystickButton13, JoystickButton14, JoystickButton15, JoystickButton16, JoystickButton17,
    JoystickButton18, JoystickButton19,
};
// clang-format on

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::JoystickButton19) + 1;
inline constexpr int kPadButtonCount = 20;

/// Gamepad buttons by number: A, B, X, Y, the left and right bumpers, Back, Start, the left and right stick clicks,
/// then the left and right triggers.
constexpr KeyCode PadButton(int number) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + number);
}

constexpr bool IsKeyboardKey(KeyCode key) {
    return key > KeyCode::None && key < KeyCode::MouseLeft;
}
constexpr bool IsPadButton(KeyCode key) {
    return key >= KeyCode::JoystickButton0 && key <= KeyCode::JoystickButton19;
}

/// The member's name ("Space", "JoystickButton0"), or "None" for a number that stands for no key.
std::string_view KeyName(KeyCode key);
std::optional<KeyCode> KeyNamed(std::string_view name);

}  // namespace engine
