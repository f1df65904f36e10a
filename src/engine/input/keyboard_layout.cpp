/*
 * Turns an SDL key event into a KeyCode by weighing the character the layout gives against the
 * key's physical place. A Latin letter wins outright. Otherwise the place is looked up in a table
 * of runs, and the character is used after all when punctuation sits where a US keyboard has a
 * letter.
 */
#include "engine/input/keyboard_layout.h"

#include <SDL.h>

namespace engine {
namespace {

/// Keys that follow each other in both numberings.
struct KeyRun {
    SDL_Scancode place;
    KeyCode key;
    int length = 1;
};

// SDL numbers 1 to 9 ahead of 0, while KeyCode starts at 0, so the digits need two entries on the
// main block and two on the keypad.
constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, KeyCode::A, 26},
    {SDL_SCANCODE_0, KeyCode::Digit0},
    {SDL_SCANCODE_1, KeyCode::Digit1, 9},
    {SDL_SCANCODE_F1, KeyCode::F1, 12},
    {SDL_SCANCODE_KP_0, KeyCode::Keypad0},
    {SDL_SCANCODE_KP_1, KeyCode::Keypad1, 9},
    {SDL_SCANCODE_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDL_SCANCODE_KP_DIVIDE, KeyCode::KeypadDivide, 5},
    {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
    {SDL_SCANCODE_TAB, KeyCode::Tab},
    {SDL_SCANCODE_RETURN, KeyCode::Return},
    {SDL_SCANCODE_PAUSE, KeyCode::Pause},
    {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
    {SDL_SCANCODE_SPACE, KeyCode::Space},
    {SDL_SCANCODE_APOSTROPHE, KeyCode::Quote},
    {SDL_SCANCODE_COMMA, KeyCode::Comma},
    {SDL_SCANCODE_MINUS, KeyCode::Minus},
    {SDL_SCANCODE_PERIOD, KeyCode::Period},
    {SDL_SCANCODE_SLASH, KeyCode::Slash},
    {SDL_SCANCODE_SEMICOLON, KeyCode::Semicolon},
    {SDL_SCANCODE_EQUALS, KeyCode::Equals},
    {SDL_SCANCODE_LEFTBRACKET, KeyCode::LeftBracket},
    {SDL_SCANCODE_BACKSLASH, KeyCode::Backslash},
    {SDL_SCANCODE_RIGHTBRACKET, KeyCode::RightBracket},
    {SDL_SCANCODE_GRAVE, KeyCode::Backquote},
    {SDL_SCANCODE_DELETE, KeyCode::Delete},
    {SDL_SCANCODE_UP, KeyCode::UpArrow},
    {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
    {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
    {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
    {SDL_SCANCODE_INSERT, KeyCode::Insert},
    {SDL_SCANCODE_HOME, KeyCode::Home},
    {SDL_SCANCODE_END, KeyCode::End},
    {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
    {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
    {SDL_SCANCODE_CAPSLOCK, KeyCode::CapsLock},
    {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
    {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
    {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
    {SDL_SCANCODE_RALT, KeyCode::RightAlt},
    {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
};

KeyCode KeyAt(SDL_Scancode place) {
    for (const KeyRun& run : kKeyRuns) {
        // The offset into the run carries over to the other numbering: SDL_SCANCODE_D lies 3 past
        // SDL_SCANCODE_A, which gives 97 + 3 = 100, KeyCode::D.
        const int offset = place - run.place;
        if (offset >= 0 && offset < run.length) return static_cast<KeyCode>(static_cast<int>(run.key) + offset);
    }
    return KeyCode::None;
}

// Serves SDL key symbols and KeyCode values alike, as both give letters their lower-case ASCII
// codes.
bool IsLetter(int code) {
    return code >= 'a' && code <= 'z';
}

}  // namespace

KeyCode KeyCodeOf(const SDL_Keysym& key) {
    if (IsLetter(key.sym)) return static_cast<KeyCode>(key.sym);
    const KeyCode byPlace = KeyAt(key.scancode);
    // Where a Latin layout has moved a letter away, the punctuation in its place must not pass for that letter too.
    const auto byCharacter = static_cast<KeyCode>(key.sym);
    // On a French layout the US M key types a comma, so it becomes Comma and not a second M. A
    // Cyrillic symbol lies far above SDLK_DELETE and falls back to its place. The name check
    // rejects characters that have no KeyCode.
    const bool isPunctuation = key.sym < SDLK_DELETE && KeyName(byCharacter) != KeyName(KeyCode::None);
    return IsLetter(static_cast<int>(byPlace)) && isPunctuation ? byCharacter : byPlace;
}

}  // namespace engine
