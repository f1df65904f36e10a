#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/system.h"

namespace engine {

/// The size of the picture, and the game's wishes for its window. Questions are answered with no window at all, and
/// even in a world that lacks this system: the screen then has its default size.
class Screen : public System {
public:
    static constexpr Vec2 kDefaultSize{1280, 720};

    struct Mode {
        int width = static_cast<int>(kDefaultSize.x);
        int height = static_cast<int>(kDefaultSize.y);
        bool fullScreen = false;
    };

    /// In real pixels, also on a high-density display.
    static Vec2 Size();
    /// The desktop that the window is on.
    static Vec2 DisplaySize();

    /// What was last asked for.
    static Mode RequestedMode();
    static bool IsFullScreen() { return RequestedMode().fullScreen; }
    static void SetFullScreen(bool fullScreen);
    /// The size is that of the window; full screen always has the desktop's.
    static void SetResolution(int width, int height, bool fullScreen);

    // For the window.
    /// The mode, once after each request.
    std::optional<Mode> TakeRequest();
    void ReportSize(Vec2 pixels) { size = pixels; }
    void ReportDisplaySize(Vec2 pixels) { displaySize = pixels; }

private:
    Vec2 size = kDefaultSize;
    Vec2 displaySize = kDefaultSize;
    Mode mode;
    bool requested = false;
};

}  // namespace engine
