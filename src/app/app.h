#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/world.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace engine {
class EventPump;
class Window;
}  // namespace engine

namespace app {

inline constexpr int kBootScene = 0;

/// The content that was installed beside the program, or else that of the source tree it was built from.
std::filesystem::path DefaultContentFolder();

struct Options {
    platform::DeviceProfile device;
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder = DefaultContentFolder();
    std::uint64_t seed = 1;
    /// With a window the game runs in real time and is heard. Without, every frame counts as 1/60 s, takes as long as
    /// it takes, and is not drawn.
    bool windowed = false;
    bool verbose = false;
};

/// One run of the game, from the boot scene to quitting. A process can have many, one after the other.
class App {
public:
    /// Throws when a window is wanted and cannot be had.
    explicit App(const Options& options);
    /// Tells the game that it is quitting, and saves the preferences.
    ~App();

    /// Makes SIGTERM and SIGINT end the run like any other request to quit.
    static void QuitOnSignals();

    /// False once the game, the player or the system has asked to quit.
    bool IsRunning() const;
    void RunFrame();
    void SaveScreenshot(const std::filesystem::path& file);

    void SetFocused(bool value);
    void SetPaused(bool value);

private:
    using Clock = std::chrono::steady_clock;

    /// Makes the data folder and keeps the log open; first to come and last to go.
    struct LogFile {
        explicit LogFile(const Options& options);
        ~LogFile();
    };

    void AddSystems(const Options& options);
    void RunWindowedFrame();
    void FollowSystemEvents();
    /// Sleeps until the next frame is due, and gives the seconds since the last.
    float AwaitFrame();

    // In the order in which they start. Objects may use any of the others up to their destroy steps.
    LogFile logFile;
    platform::Device device;
    platform::Settings settings;
    platform::Preferences preferences;
    std::unique_ptr<engine::Window> window;
    engine::World world;
    std::unique_ptr<engine::EventPump> pump;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point frameDue = lastFrame;
    bool focused = true;
    bool paused = false;
};

}  // namespace app
