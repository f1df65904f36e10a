/*
 * Opens the game's window with an OpenGL renderer through SDL, and carries each frame from the
 * painter to the display. Construction starts SDL's video, then the window, the renderer and the
 * painter, and throws at the first of SDL's steps that fails. BeginFrame applies a mode requested
 * from Screen and reports the resulting size before it starts the painter, so a frame is drawn for
 * the size that the window has by then. Present and ReadPixels flush the painter before they turn
 * to the renderer.
 */
#include "engine/render/window.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/render/geometry.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;

// SDL_GetError describes the latest failure, so call this before another SDL call can replace the
// message.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// SDL falls back on these drivers without a word when it finds no display.
bool VideoIsBlind() {
    // Needs SDL's video to be running: before that the driver's name is null, and a string_view
    // cannot be made from null.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    const Vec2 size = Screen::kDefaultSize;
    // Asking for OpenGL now spares the renderer from making the window a second time.
    const Uint32 flags = SDL_WINDOW_OPENGL | (options.offscreen ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Attributes count only for windows made after they are set, so this comes before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.x), static_cast<int>(size.y), flags);
    if (!window) Fail("cannot open a window with OpenGL");
    SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
    return window;
}

std::shared_ptr<SDL_Renderer> OpenRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");  // Naming a driver would switch it off.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) Fail("cannot draw with OpenGL");
    // Shared so that a Texture can hold a weak pointer to the renderer and read as empty once it
    // is gone.
    return {renderer, SDL_DestroyRenderer};
}

/// Full screen keeps the desktop's own mode: the art is drawn for any size, and switching away stays instant.
void SetMode(SDL_Window* window, Screen::Mode mode) {
    const bool isFullScreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
    if (mode.fullScreen && isFullScreen) return;

    // With no window manager nobody else would size the window, though SDL reports it as filling the screen.
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect desktop;
    // On a 1920 x 1080 desktop, a full screen request for 1280 x 720 becomes 1920 x 1080. If the
    // bounds cannot be read, the requested size stands.
    if (mode.fullScreen && SDL_GetDisplayBounds(display, &desktop) == 0) mode = {desktop.w, desktop.h, true};

    // Full screen has to end first, so that the size and position below apply to an ordinary
    // window.
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, mode.width, mode.height);
    // SDL gives a negative display index on failure; the first display is used then.
    const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(display, 0)));
    SDL_SetWindowPosition(window, centred, centred);
    if (mode.fullScreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace

Window::Video::Video(bool offscreen) {
    // The override priority lets this win over a driver named in the environment. SDL reads the
    // hint while it starts, so it is reset straight afterwards, whether or not the start
    // succeeded.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) Fail("no display could be opened");
    if (!offscreen && VideoIsBlind()) {
        // A constructor that throws never gets its destructor run, so the video started above is
        // stopped by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display was found: the game needs an X11 or Wayland desktop");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Members are made in the order of their declaration and destroyed in reverse, so the painter goes
// before the renderer, the renderer before the window, and video last. Keep that order in the
// header.
Window::Window(const WindowOptions& options)
    : offscreen(options.offscreen),
      video(offscreen),
      window(OpenWindow(options), SDL_DestroyWindow),
      renderer(OpenRenderer(window.get())),
      painter(std::make_unique<Painter>(renderer)) {
    FollowScreen();
}

Window::~Window() = default;

Painter& Window::BeginFrame(Color background) {
    FollowScreen();
    painter->Begin(PixelSize(), background);
    return *painter;
}

void Window::Present() {
    painter->Flush();
    SDL_RenderPresent(renderer.get());
}

// Call it before Present, after which SDL leaves the contents of the back buffer undefined.
Bitmap Window::ReadPixels() {
    painter->Flush();
    const Vec2 size = PixelSize();
    Bitmap bitmap(static_cast<int>(size.x), static_cast<int>(size.y));
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.BytesPerRow());
    // Makes every pixel opaque whatever alpha was read: 0x00336699 becomes 0xff336699.
    for (std::uint32_t& pixel : bitmap.pixels) pixel |= 0xff000000;
    return bitmap;
}

void Window::FollowScreen() {
    Screen* screen = currentSystem<Screen>;
    if (!screen) return;
    // Offscreen, a requested mode is left untaken and the size is merely reported.
    if (offscreen) return screen->ReportSize(PixelSize());

    if (const std::optional<Screen::Mode> mode = screen->TakeRequest()) SetMode(window.get(), *mode);
    screen->ReportSize(PixelSize());

    SDL_DisplayMode display;
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &display) == 0) {
        screen->ReportDisplaySize(GridPoint(display.w, display.h));
    }
}

Vec2 Window::PixelSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    // A failed query leaves zeros, which become 1 x 1, so nobody who divides by the size meets a
    // zero.
    return GridPoint(std::max(width, 1), std::max(height, 1));
}

}  // namespace engine
