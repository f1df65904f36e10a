#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include "drive/driver.h"
#include "enemies/enemy.h"
#include "enemies/placement/wake_zones.h"
#include "engine/content/scenes.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "foundation/loading/scene_loader.h"
#include "hero/character.h"
#include "interface/menus/level_map.h"
#include "platform/files.h"

namespace {

using namespace engine;
using namespace game;
using Clock = std::chrono::steady_clock;

/// The story level with the most enemies and the most objects.
constexpr std::string_view kBusiestLevel = "level_09";
constexpr int kLevelCount = UIMapDraw::LEVELS_COUNT;
constexpr float kForEver = 1e6f;
constexpr float kWakeEverywhere = 1e4f;
constexpr float kLoadLimit = 30;
constexpr int kSceneChanges = 50;
/// Ten seconds of play.
constexpr int kFrames = 600;
constexpr double kMillisecondsPerSecond = 1000;

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

double Median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

/// The process's resident set, from the kernel, in MiB.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

std::string LevelName(int number) {
    return fmt::format("level_{:02}", number);
}

/// A game at the main menu, on a fresh data folder.
struct Game {
    platform::TemporaryFolder dataFolder;
    std::ostringstream printed;
    drive::Driver driver{{.dataFolder = dataFolder.Path()}, printed};

    void Play(std::string_view script) {
        std::istringstream lines{std::string(script)};
        driver.Run(lines, "the benchmark");
    }
};

/// A frame of the busiest level without drawing, every enemy in it awake and after an immortal hero.
void FrameOfBusiestLevel(benchmark::State& state) {
    Game game;
    game.Play(fmt::format("scene {}", kBusiestLevel));
    Character::activeCharacter->SetImmortality(kForEver);
    for (const Ref<Enemy>& enemy : Enemy::allEnemies) {
        if (const Ref<WakeSensor> sensor = enemy->Owner().Get<WakeSensor>()) sensor->distance = kWakeEverywhere;
    }
    game.driver.Wait(1);

    std::vector<double> frames;
    frames.reserve(kFrames);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        game.driver.RunFrame();
        frames.push_back(Milliseconds(Clock::now() - start));
    }
    state.counters["median_ms"] = Median(frames);
    state.counters["enemies"] = static_cast<double>(Enemy::allEnemies.size());
}

/// From the request to the first frame drawn with every picture rasterised, on a game that has not seen the level:
/// what the loading screen hides beyond its own fixed waits.
void LoadBusiestLevel(benchmark::State& state) {
    std::vector<double> loads;
    for (auto _ : state) {
        state.PauseTiming();
        Game game;
        game.Play("until scene == main_menu 10");
        Window window({.offscreen = true});
        state.ResumeTiming();

        const Clock::time_point start = Clock::now();
        Scenes::Load(kBusiestLevel);
        do {
            game.driver.RunFrame();
            SystemOf<Renderer>().Draw(window);
        } while (Scenes::IsBusy());
        loads.push_back(Milliseconds(Clock::now() - start));
    }
    state.counters["median_s"] = Median(loads) / kMillisecondsPerSecond;
}

/// Goes from level to level through the loading screen, drawing every frame, and reads the resident set after each
/// change. Past the first few changes, which fill the caches, it should stay where it is.
void MemoryOverSceneChanges(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        game.Play("until scene == main_menu 10");
        Window window({.offscreen = true});
        std::vector<double> resident;
        for (int change = 0; change < kSceneChanges; ++change) {
            const std::string level = LevelName(change % kLevelCount + 1);
            LoadingSceneManager::LoadScene(*Scenes::IndexOf(level));
            const bool loaded = game.driver.WaitUntil(
                [&] {
                    SystemOf<Renderer>().Draw(window);
                    return !LoadingSceneManager::loadingInProgress && Scenes::CurrentName() == level;
                },
                kLoadLimit);
            if (!loaded) state.SkipWithError(fmt::format("{} did not load", level).c_str());
            resident.push_back(ResidentMegabytes());
        }
        fmt::print(stderr, "resident MiB after each change: {:.0f}\n", fmt::join(resident, " "));
        state.counters["after_10_MiB"] = resident[9];
        state.counters["after_50_MiB"] = resident.back();
        state.counters["most_MiB"] = *std::ranges::max_element(resident);
    }
}

BENCHMARK(FrameOfBusiestLevel)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadBusiestLevel)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryOverSceneChanges)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
