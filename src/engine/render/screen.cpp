/*
 * Answers from the current world's screen system, or with defaults where there is none, and keeps
 * the last mode asked for until it is taken.
 */
#include "engine/render/screen.h"

#include <utility>

#include "engine/core/describe.h"

namespace engine {

DESCRIBE(Screen, STATE(Size, IsFullScreen));

Vec2 Screen::Size() {
    return currentSystem<Screen> ? currentSystem<Screen>->size : kDefaultSize;
}

Vec2 Screen::DisplaySize() {
    return currentSystem<Screen> ? currentSystem<Screen>->displaySize : kDefaultSize;
}

Screen::Mode Screen::RequestedMode() {
    return currentSystem<Screen> ? currentSystem<Screen>->mode : Mode();
}

void Screen::SetFullScreen(bool fullScreen) {
    const Mode mode = RequestedMode();
    // Asking for the present state makes no request, and the size last asked for is kept.
    if (mode.fullScreen != fullScreen) SetResolution(mode.width, mode.height, fullScreen);
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    Screen& screen = SystemOf<Screen>();
    screen.mode = {width, height, fullScreen};
    screen.requested = true;
}

std::optional<Screen::Mode> Screen::TakeRequest() {
    // Taking clears the flag, so several requests in between yield just the latest mode.
    return std::exchange(requested, false) ? std::optional(mode) : std::nullopt;
}

}  // namespace engine
