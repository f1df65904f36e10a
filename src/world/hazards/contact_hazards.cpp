/*
 * Trigger hazards that take health or energy from the hero and stay in place. The simple ones act
 * on every entry; Obstacle and SmoothMoving also keep a countdown, lowered each physics step, that
 * must run out before they act again.
 */
#include "world/hazards/contact_hazards.h"

#include "world/hero_contact.h"

namespace game {
using namespace engine;
namespace {

constexpr int kScratchDamage = 5;
constexpr int kObstacleDamage = 10;
constexpr float kObstacleRest = 0.5f;

}  // namespace

DESCRIBE(yronotmobof);

void yronotmobof::OnTriggerEnter(Collider& other) {
    if (const auto hero = HeroOf(other)) hero->CutHealth(kScratchDamage, true);
}

DESCRIBE(yronotmobof2, FIELDS(health));

void yronotmobof2::OnTriggerEnter(Collider& other) {
    if (const auto hero = HeroOf(other)) hero->CutHealth(health, true);
}

DESCRIBE(Obstacle, STATE(delay));

void Obstacle::OnPhysicsStep() {
    delay -= Time::Delta();
}

void Obstacle::OnTriggerEnter(Collider& other) {
    const auto hero = HeroOf(other);
    // The rest also covers his second collider: if it enters within half a second of the first, it
    // does nothing.
    if (!hero || delay > 0) return;
    hero->CutHealth(kObstacleDamage, true);
    delay = kObstacleRest;
}

DESCRIBE(SmoothMoving, FIELDS(smoothRate, smoothTime, smoothDelay, damage), STATE(_smoothDelay));

void SmoothMoving::OnPhysicsStep() {
    // Runs down whether or not the hero is inside, so one who returns after a full delay is hit at
    // once.
    _smoothDelay -= Time::Delta();
}

void SmoothMoving::OnTriggerStay(Collider& other) {
    const auto hero = HeroOf(other);
    if (!hero || _smoothDelay > 0) return;
    hero->SetSmooth(smoothTime, smoothRate);
    _smoothDelay = smoothDelay;
    // The extra one means that even a `damage` of 0 costs health.
    hero->CutHealth(damage + 1, true);
}

DESCRIBE(CutEnergy, FIELDS(energy));

void CutEnergy::OnTriggerEnter(Collider& other) {
    if (const auto hero = HeroOf(other)) hero->CutEnergy(energy);
}

}  // namespace game
