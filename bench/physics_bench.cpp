/*
 * Times one physics frame of a long flat level. Ground, triggers and walkers are built before the
 * timed loop, which sets the walkers' velocities and then steps the world. The two arguments scale
 * walkers and triggers separately, so their costs can be told apart.
 */
#include <benchmark/benchmark.h>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/terrain.h"

namespace {

using namespace engine;

constexpr int kLevelWidth = 600;
constexpr float kWalkSpeed = 3;
constexpr int kStepsBetweenTurns = 100;

void AddGround() {
    const Cells cells{kLevelWidth, 1, std::vector<bool>(kLevelWidth, true)};
    GameObject::Create("Ground", {0, -1})->Add<Terrain>()->SetCells(cells);
}

/// The middle of one of `count` equal stretches of the level, at chest height.
Vec2 Spot(int index, int count) {
    constexpr float kMargin = 10;
    // The half centres each spot in its stretch: index 0 of 1 gives 300, index 0 of 300 about
    // 10.97.
    return {kMargin + (kLevelWidth - 2 * kMargin) * (index + 0.5f) / count, 1};
}

/// One step of a level in which capsules pace up and down through motionless triggers.
void PhysicsStep(benchmark::State& state) {
    const int capsules = static_cast<int>(state.range(0));
    const int triggers = static_cast<int>(state.range(1));
    World world;
    world.Add<Physics>();
    AddGround();
    for (int i = 0; i < triggers; ++i) {
        GameObject::Create("Coin", Spot(i, triggers))->Add<CircleCollider>()->SetTrigger(true);
    }
    std::vector<Ref<Body>> walkers;
    for (int i = 0; i < capsules; ++i) {
        const Ref<GameObject> walker = GameObject::Create("Walker", Spot(i, capsules));
        walker->Add<CapsuleCollider>();
        walkers.emplace_back(walker->Add<Body>())->freezeRotation = true;
    }
    world.RunFrame(Time::kPhysicsStep);

    for (auto _ : state) {
        // Integer division turns the walkers every 100 steps: 0 to 99 go right, 100 to 199 left.
        // Vertical speed is carried over, so a fall is not cut short.
        const float speed = Time::StepCount() / kStepsBetweenTurns % 2 == 0 ? kWalkSpeed : -kWalkSpeed;
        for (const Ref<Body>& body : walkers) body->SetVelocity({speed, body->Velocity().y});
        world.RunFrame(Time::kPhysicsStep);
    }
}

BENCHMARK(PhysicsStep)
    ->ArgNames({"capsules", "triggers"})
    ->Args({300, 300})
    ->Args({1, 0})
    ->Args({1, 1000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
