/*
 * Builds one table of key names and numbers during static initialisation and answers lookups in
 * both directions by scanning it. Keys with names of their own are listed one by one, while
 * numbered families are generated from a stem and a range. The lookups need the table filled, so
 * static initialisers elsewhere must not call them.
 */
#include "engine/input/key_code.h"

#include <algorithm>
#include <deque>

#include <fmt/core.h>

#include "engine/core/describe.h"

namespace engine {
namespace {

using Enumerators = std::vector<TypeInfo::Enumerator>;

/// Keys whose names end in consecutive numbers.
struct NumberedKeys {
    std::string_view stem;
    KeyCode first;
    KeyCode last;
    int firstNumber = 0;
};

constexpr NumberedKeys kNumberedKeys[] = {
    {"Digit", KeyCode::Digit0, KeyCode::Digit9},
    {"Keypad", KeyCode::Keypad0, KeyCode::Keypad9},
    {"F", KeyCode::F1, KeyCode::F12, 1},
    {"JoystickButton", KeyCode::JoystickButton0, KeyCode::JoystickButton19},
};

/// There are more keys than `DESCRIBE_ENUM` takes.
const Enumerators& DescribeKeys() {
    using Self = KeyCode;
    Enumerators& keys = TypeInfo::Register(typeid(KeyCode*), "KeyCode").enumerators;
    keys = {EMBERS_FOR_EACH(EMBERS_ENUMERATOR, None, Backspace, Tab, Return, Pause, Escape, Space, Quote, Comma, Minus,
                            Period, Slash, Semicolon, Equals, LeftBracket, Backslash, RightBracket, Backquote, A, B, C,
                            D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Delete, KeypadPeriod,
                            KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter, UpArrow, DownArrow,
                            RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown, CapsLock, RightShift, LeftShift,
                            RightControl, LeftControl, RightAlt, LeftAlt, MouseLeft, MouseRight, MouseMiddle)};

    // Keeps the generated names alive after the call and in place for views of them. A deque does
    // not move its elements as it grows; a vector would, and short strings' characters with them.
    static std::deque<std::string> names;
    for (const NumberedKeys& family : kNumberedKeys) {
        int number = family.firstNumber;
        for (int code = static_cast<int>(family.first); code <= static_cast<int>(family.last); ++code) {
            // The number in the name runs apart from the code: the F family starts at 1, so its
            // twelfth pass yields "F12".
            keys.push_back({names.emplace_back(fmt::format("{}{}", family.stem, number++)), code});
        }
    }
    return keys;
}

const Enumerators& allKeys = DescribeKeys();

}  // namespace

std::string_view KeyName(KeyCode key) {
    const auto found = std::ranges::find(allKeys, static_cast<int>(key), &TypeInfo::Enumerator::value);
    return found == allKeys.end() ? "None" : found->name;
}

// The match is exact, case included. "None" is an entry too and yields KeyCode::None, so an empty
// result means an unknown name.
std::optional<KeyCode> KeyNamed(std::string_view name) {
    const auto found = std::ranges::find(allKeys, name, &TypeInfo::Enumerator::name);
    if (found == allKeys.end()) return std::nullopt;
    return static_cast<KeyCode>(found->value);
}

}  // namespace engine
