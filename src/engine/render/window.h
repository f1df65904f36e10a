#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class Painter;

struct WindowOptions {
    std::string title;
    bool offscreen = false;  ///< Needs no display, and stays 1280 x 720 whatever the game asks for.
};

/// The game's window. It follows what the game asks of `Screen`, and tells `Screen` its real size.
/// Nothing else starts SDL's video, so a game that is never drawn never needs it.
class Window {
public:
    /// Throws std::runtime_error, with a message meant for the player, when there is no display or no OpenGL.
    explicit Window(const WindowOptions& options = {});
    ~Window();

    /// Clears the picture and gives the painter that draws the next one.
    Painter& BeginFrame(Color background);
    /// Shows what has been drawn.
    void Present();

    /// What has been drawn and not yet presented.
    Bitmap ReadPixels();
    void SaveScreenshot(const std::filesystem::path& file) { ReadPixels().SavePng(file); }

private:
    /// Keeps SDL's video running.
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        ~Video();
    };

    void FollowScreen();
    Vec2 PixelSize() const;

    bool offscreen;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::shared_ptr<SDL_Renderer> renderer;
    std::unique_ptr<Painter> painter;
};

}  // namespace engine
