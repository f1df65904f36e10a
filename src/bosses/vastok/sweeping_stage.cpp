// Vastok at half health and below: he sweeps the room high and low by turns, and leaps away when he has been stunned
// or has struck the hero.

#include <utility>

#include "bosses/vastok/parts.h"
#include "bosses/vastok/vastok.h"
#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "hero/character.h"

namespace game {

using namespace engine;
using enum Enemy::EnemyAnimaStates;

namespace {

constexpr float kSweepSpeed = 6;
constexpr float stageTwoBlastDelay = 0.32f;
/// Above this height of the world, shots pass through him.
constexpr float kOutOfReach = 19;
/// With this much of a leap left, he is back at the start of his sweep.
constexpr float kReappearTime = 2;
constexpr float kFlingReach = 2;
constexpr float kFlingSpeed = 15;
constexpr Vec2 kFlingLift{0, 2};

int NextLevelOfSweep(int level) {
    return level == 1 ? Random::Range(0, 2) : 2 - level;
}

}  // namespace

void BossVastok::RunSweepingStage() {
    stageTwoBlastCooldown -= Time::Delta();
    if (stunTime > 0) return damageTaran->SetActive(false);

    escapeDelay -= Time::Delta();
    if (escapeDelay > 0) return LeapAway();

    attackCount = kRamming;
    HoldPose(EnemyAnimaStates::Walk, kUntilReleased);
    damageTaran->SetActive(true);
    isImmortal = Position().y > kOutOfReach;
    isImmortal ? NonShotLayer() : ShotLayer();
    ShedThorn();
    if (_returnDelay <= 0) Sweep();
}

void BossVastok::LeapAway() {
    HoldPose(Spell1, kUntilReleased);
    isImmortal = true;
    PlayUnlessPlaying("Spell1");
    if (!std::exchange(effectUsed, true)) {
        sp->flipX = true;
        escapeEffect.CreateAt(Position());
        FlingHero();
    }
    if (escapeDelay >= kReappearTime) return;
    sp->flipX = false;
    SetPosition(PointAt(kLeftEnd) + kUp * static_cast<float>(walkLevel));
}

void BossVastok::FlingHero() {
    if (DistanceToHero() >= kFlingReach) return;
    Hero().physics->SetVelocity((Hero().Position() + kFlingLift - Position()).Normalized() * kFlingSpeed);
}

void BossVastok::ShedThorn() {
    if (Position().y <= stageTwoLine->Position().y || stageTwoBlastCooldown > 0) return;
    stageTwoBlastCooldown = stageTwoBlastDelay;
    bulletStageTwoPreff.CreateAt(Position())->SetData(Position().x);
}

void BossVastok::Sweep() {
    Pose(EnemyAnimaStates::Walk, "Walk");
    sp->flipX = turnRight;
    const Vec2 end = PointAt(turnRight ? kLeftEnd : kRightEnd) + kUp * static_cast<float>(walkLevel);
    if (FlyTowards(end, kSweepSpeed) > kArrived) return;
    if (!turnRight) walkLevel = NextLevelOfSweep(walkLevel);
    turnRight = !turnRight;
}

}  // namespace game
