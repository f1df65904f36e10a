/*
 * Turns an on-screen button's press and release calls into held, just pressed and just released
 * answers. One timer serves them: it counts seconds while held and carries a marker after the
 * release.
 */
#include "foundation/input/input_handle.h"

#include "engine/core.h"
#include "engine/ui/controls.h"

namespace game {
using namespace engine;

namespace {

constexpr float kJustReleased = 999;
constexpr float kPressFrames = 1.25f;
constexpr float kReleaseFrames = 1.5f;

}  // namespace

void UIInputHandle::Down() {
    // An `ExitAll` still pending from the last release would zero the timer during this press and
    // make it read as new again.
    CancelCalls();
    timer = 0;
    input = true;
}

void UIInputHandle::Up() {
    // Has to come before the marker is set, because it zeroes the timer.
    Flush();
    timer = kJustReleased;
    CallAfter("ExitAll", kReleaseFrames * Time::Delta());
}

void UIInputHandle::Flush() {
    input = false;
    horizontal = vertical = timer = 0;
}

bool UIInputHandle::Interactable() const {
    return button && button->interactable;
}

bool UIInputHandle::WentDown() const {
    // At 0.016 seconds a frame the limit is 0.02, so a timer of 0.016 is new and 0.032 is not.
    return input && timer < kPressFrames * Time::Delta();
}

bool UIInputHandle::WentUp() const {
    // Exact comparison works because the marker is assigned, never summed: the timer advances only
    // while the control is held.
    return !input && timer == kJustReleased;
}

void UIInputHandle::OnCreate() {
    button = Get<Button>();
}

void UIInputHandle::OnFrame() {
    if (input) timer += Time::Delta();
}

// Stepped ahead of its readers, so that a press reads as new in one frame only.
DESCRIBE(UIInputHandle, ORDER(-50), STATE(input, horizontal, vertical, timer),
         METHODS(Down, Up, ExitAll, Flush, Horizontal, Vertical, Interactable));

}  // namespace game
