/*
 * Drains SDL's event queue and turns it into reports to an Input, which keeps them until its next
 * frame begins. Handle sorts events by type; whatever is not about the program, keyboard, mouse or
 * touch goes on to Gamepads. Keys and fingers are remembered from press to release, so that both
 * ends are reported under the same identity. The program status outlasts a single Pump, because
 * the system announces changes rather than states.
 */
#include "engine/input/event_pump.h"

#include <algorithm>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/input/gamepads.h"
#include "engine/input/keyboard_layout.h"

namespace engine {
namespace {

// SDL counts the users of each subsystem, so the destructor has to give back the same set that the
// constructor took.
constexpr Uint32 kSubsystems = SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;

/// From a share of the window, measured from its top left corner, to screen pixels.
Vec2 FromShare(Uint32 windowId, float x, float y) {
    // Without a window the size stays zero and the result is the origin. In a window of 800 by 600
    // pixels, the share (0.25, 0.25) becomes (200, 450), since y counts upwards here.
    int width = 0, height = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSizeInPixels(window, &width, &height);
    return {x * static_cast<float>(width), (1 - y) * static_cast<float>(height)};
}

/// The mouse comes in window units, which are larger than pixels on a high-density screen.
Vec2 FromWindow(Uint32 windowId, int x, int y) {
    // Starts at 1 so that a missing window does not cause a division by zero. If 400 by 300 units
    // cover 800 by 600 pixels, the mouse at (100, 75) has the share (0.25, 0.25) and ends up at
    // (200, 450).
    int width = 1, height = 1;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
    return FromShare(windowId, static_cast<float>(x) / width, static_cast<float>(y) / height);
}

KeyCode MouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return KeyCode::MouseLeft;
        case SDL_BUTTON_RIGHT: return KeyCode::MouseRight;
        case SDL_BUTTON_MIDDLE: return KeyCode::MouseMiddle;
        // Input::ReportKey drops None, so other buttons only move the mouse position.
        default: return KeyCode::None;
    }
}

}  // namespace

EventPump::EventPump(Input& input) : input(input), gamepads(std::make_unique<Gamepads>(input)) {
    // A finger must not press a button a second time as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window into focus also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Buttons go by their position, not their label, so a key code means the same place on pads
    // with swapped letters.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (SDL_InitSubSystem(kSubsystems) != 0) Log::Warning("No gamepads: {}", SDL_GetError());
}

EventPump::~EventPump() {
    // Closing the controllers needs the subsystem, so they go before it is shut down.
    gamepads.reset();
    SDL_QuitSubSystem(kSubsystems);
}

ProgramStatus EventPump::Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    return status;
}

void EventPump::KeepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: status.quitRequested = true; break;
        case SDL_WINDOWEVENT: HandleWindow(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event); break;
        case SDL_TEXTINPUT: input.ReportText(event.text.text); break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouse(event); break;
        case SDL_MOUSEWHEEL: input.ReportWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        default: gamepads->Handle(event); break;
    }
}

void EventPump::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: status.focused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: status.focused = false; break;
        case SDL_WINDOWEVENT_MINIMIZED: status.minimised = true; break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: status.minimised = false; break;
        default: break;
    }
}

void EventPump::HandleKey(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    if (event.type == SDL_KEYDOWN) {
        // SDL repeats the key-down event while a key is held. The entry from the first one stays,
        // isNew is false, and the repeat reports nothing.
        const auto [held, isNew] = keysHeld.try_emplace(key.scancode, KeyCodeOf(key));
        if (isNew) input.ReportKey(held->second, true);
    } else if (const auto held = keysHeld.extract(key.scancode)) {
        // A release without a recorded press finds no entry and is ignored.
        input.ReportKey(held.mapped(), false);
    }
}

void EventPump::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        input.ReportMouse(FromWindow(event.motion.windowID, event.motion.x, event.motion.y));
        return;
    }
    // The position goes first, because Input holds back mouse positions that follow a change of
    // the left button.
    input.ReportMouse(FromWindow(event.button.windowID, event.button.x, event.button.y));
    input.ReportKey(MouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
}

void EventPump::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // The comparison also lets in devices of unknown type, whose value lies below that of a touch
    // screen.
    if (event.type == SDL_FINGERDOWN && SDL_GetTouchDeviceType(touch.touchId) <= SDL_TOUCH_DEVICE_DIRECT) {
        // With 0 and 2 in use, the next finger becomes 1.
        int id = 0;
        while (std::ranges::any_of(fingers, [&](const auto& finger) { return finger.second == id; })) ++id;
        fingers.emplace(touch.fingerId, id);
    }
    // Fingers on a touch pad are never entered above: they already move the mouse.
    const auto finger = fingers.find(touch.fingerId);
    if (finger == fingers.end()) return;
    input.ReportFinger(finger->second, FromShare(touch.windowID, touch.x, touch.y), event.type != SDL_FINGERUP);
    // The number is free again at once. If a new finger takes it within the same frame, Input puts
    // that touch off until the next.
    if (event.type == SDL_FINGERUP) fingers.erase(finger);
}

}  // namespace engine
