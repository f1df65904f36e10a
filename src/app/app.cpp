#include "app/app.h"

#include <csignal>
#include <thread>

#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/driver_chatter.h"
#include "engine/content/library.h"
#include "engine/content/phrase.h"
#include "engine/content/scenes.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/event_pump.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/ui/widgets.h"
#include "platform/services/house_adverts.h"
#include "platform/services/local_game_services.h"
#include "platform/services/local_store_review.h"

namespace app {

using namespace engine;
using platform::Device;
using platform::Preferences;

namespace {

constexpr float kHeadlessFrame = 1.0f / 60;
/// A game that hangs must still end when it is told to.
constexpr unsigned kSecondsToQuit = 5;
/// Each of the allocator's pools keeps the blocks freed in it. Left alone it makes one for nearly every thread, and
/// the graphics driver, the sound mixer and the rasterising helpers would each hold on to their own.
constexpr int kMostAllocatorPools = 4;

volatile std::sig_atomic_t signalled = 0;

void OnSignal(int) {
    signalled = 1;
    alarm(kSecondsToQuit);
}

/// Empty when the program runs from its build folder.
std::filesystem::path InstalledFolder() {
    std::error_code unknown;
    const auto folder = std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path() / EMBERS_INSTALLED_DATA;
    return std::filesystem::is_directory(folder / "sounds", unknown) ? folder.lexically_normal() : "";
}

}  // namespace

std::filesystem::path DefaultContentFolder() {
    const std::filesystem::path installed = InstalledFolder();
    return installed.empty() ? EMBERS_SOURCE_CONTENT : installed / "content";
}

App::LogFile::LogFile(const Options& options) {
    std::error_code error;
    std::filesystem::create_directories(options.dataFolder, error);
    Log::Open(options.dataFolder / "embers.log", options.verbose);
    if (error) Log::Warning("Cannot make {}: {}", options.dataFolder.string(), error.message());
}

App::LogFile::~LogFile() {
    Log::Close();
}

App::App(const Options& options)
    : logFile(options),
      device(options.device, options.dataFolder),
      settings(options.contentFolder, options.dataFolder),
      preferences(options.dataFolder / "preferences.db") {
    Log::Info("Three Embers {}", Device::AppVersion());
    if (const auto installed = InstalledFolder(); !installed.empty()) Sound::UseFolder(installed / "sounds");
    if (options.windowed && !options.verbose) SilenceSoundDrivers();
    Random::Seed(options.seed);
    AddSystems(options);
    Scenes::Load(kBootScene);
    // A window with nothing to show would stay black for ever.
    if (options.windowed && !Scenes::IsBusy()) {
        throw std::runtime_error(
            fmt::format("the game's content in {} is missing or damaged", options.contentFolder.string()));
    }
}

App::~App() {
    world.NotifyQuit();
}

void App::AddSystems(const Options& options) {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, kMostAllocatorPools);  // before any of those threads starts
#endif
    world.Add<Library>(options.contentFolder);
    world.Add<Phrasebook>();
    world.Add<Screen>();
    world.Add<Input>(/*mouseIsFinger=*/Device::IsPhone());
    if (options.windowed) {
        window = std::make_unique<Window>(WindowOptions{.title = "Three Embers"});
        pump = std::make_unique<EventPump>(SystemOf<Input>());
    }
    world.Add<Scenes>();
    world.Add<Physics>();
    world.Add<Widgets>();
    world.Add<Animators>();
    world.Add<Renderer>();
    world.Add<Audio>(options.windowed ? Audio::Output::Speakers : Audio::Output::None);
    world.Add<platform::Answers>();
    world.Add<platform::LocalGameServices>(options.dataFolder / "services.db");
    world.Add<platform::HouseAdverts>();
    world.Add<platform::LocalStoreReview>(options.dataFolder / "review.txt");
}

void App::QuitOnSignals() {
    // Without SA_RESTART, so that a driver that is waiting for its next line wakes up.
    struct sigaction action {};
    action.sa_handler = OnSignal;
    for (const int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

bool App::IsRunning() const {
    return !signalled && !Device::IsQuitting();
}

void App::RunFrame() {
    pump ? RunWindowedFrame() : world.RunFrame(kHeadlessFrame);
}

void App::RunWindowedFrame() {
    const float elapsed = AwaitFrame();
    FollowSystemEvents();
    if (paused) return;
    world.RunFrame(elapsed);
    SystemOf<Renderer>().Draw(*window);
    window->Present();
}

float App::AwaitFrame() {
    const int rate = Time::targetFrameRate > 0 ? Time::targetFrameRate : Time::kDefaultFrameRate;
    // Counted from when the last frame was due, so that oversleeping does not add up; lost time is not made good.
    frameDue = std::max(frameDue + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
    std::this_thread::sleep_until(frameDue);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
}

void App::FollowSystemEvents() {
    const ProgramStatus status = pump->Pump();
    pump->KeepScreenAwake(Device::IsScreenKeptAwake());
    SetFocused(status.focused);
    SetPaused(status.minimised);
    if (status.quitRequested) Device::Quit();
}

void App::SetFocused(bool value) {
    if (std::exchange(focused, value) == value) return;
    world.NotifyFocus(focused);
    Preferences::Save();
}

void App::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    world.NotifyPause(paused);
    Preferences::Save();
}

void App::SaveScreenshot(const std::filesystem::path& file) {
    if (!window) window = std::make_unique<Window>(WindowOptions{.offscreen = true});
    SystemOf<Renderer>().Draw(*window);
    window->SaveScreenshot(file);
}

}  // namespace app
