#include <array>
#include <sstream>

#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "enemies/enemy.h"
#include "enemies/placement/wake_zones.h"
#include "hero/character.h"
#include "platform/files.h"

namespace {

using namespace engine;
using namespace game;

/// Every type, but none that summons, so that the number stays what it is meant to be.
constexpr std::array kCrowd{
    "enemy_fighter", "enemy_kelvarin_fighter", "enemy_umbo",          "enemy_ranger",
    "enemy_gorv",    "enemy_gorv_bird",        "enemy_kelvarin_shot", "enemy_kelvarin_direct_shot",
    "enemy_mage",    "simple_enemy",           "enemy_kelvarin",      "enemy_kelvarin_caster_stone",
    "enemy_hesta",   "enemy_hesta_tank",       "enemy_hesta_fighter", "enemy_hesta_disable",
};
constexpr float kYardHalfWidth = 95;
constexpr float kForEver = 1e6f;
/// Ten seconds of play, in which the nearer ones come to blows with the hero.
constexpr int kFrames = 600;
/// A shared machine has bursts of load that can slow one run by half or more; the median of five runs is what the
/// crowd costs.
constexpr int kRuns = 5;

void SpreadAwakeEnemies(int count) {
    for (int i = 0; i < count; ++i) {
        const float x = Lerp(-kYardHalfWidth, kYardHalfWidth, static_cast<float>(i) / static_cast<float>(count));
        const Ref<GameObject> enemy = FindTemplate(kCrowd[i % kCrowd.size()]).CreateAt({x, 1});
        enemy->Get<WakeSensor>()->distance = kYardHalfWidth;
    }
}

void FrameWithAwakeEnemies(benchmark::State& state) {
    const platform::TemporaryFolder dataFolder;
    std::ostringstream printed;
    drive::Driver driver({.dataFolder = dataFolder.Path()}, printed);
    std::istringstream script("scene yard");
    driver.Run(script, "the benchmark");
    Character::activeCharacter->SetImmortality(kForEver);
    SpreadAwakeEnemies(static_cast<int>(state.range(0)));
    driver.Wait(1);

    for (auto frame : state) driver.RunFrame();
    state.counters["alive"] = static_cast<double>(Enemy::allEnemies.size());
}

BENCHMARK(FrameWithAwakeEnemies)
    ->Arg(50)
    ->Arg(200)
    ->Arg(400)
    ->Iterations(kFrames)
    ->Repetitions(kRuns)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
