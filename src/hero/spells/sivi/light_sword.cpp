/*
 * Takes a sword through three stages: a wait on creationTime, an aim on pushTime, and the release
 * of its projectile. The target is checked before any of them in each unlocked frame, so one that
 * dies is replaced even during the wait. If no replacement is found, the sword is destroyed
 * without firing.
 */
#include "hero/spells/sivi/light_sword.h"

#include "enemies/enemy.h"
#include "enemies/projectiles/targeted_bullet.h"
#include "hero/character.h"

namespace game {

using namespace engine;

DESCRIBE(SiviPunchBullet, FIELDS(creationTime, lightSword, useEffectsAndNavi, effect), STATE(active));

namespace {

constexpr float kSearchRadius = 20;
constexpr Vec2 kEffectOffset{0, 0.25f};
constexpr Vec2 kHoverOffset{0, 1};
constexpr float kRisePerFrame = 0.05f;

constexpr float kAimTime = 1.8f;
constexpr Vec2 kAimOffset{0, 1};
constexpr float kTurnRate = 5;

}  // namespace

void SiviPunchBullet::OnCreate() {
    perfectPos = Position();
    if (useEffectsAndNavi) {
        effect.CreateAt(Position() + kEffectOffset);
        perfectPos += kHoverOffset;
    }
    KeepTarget();
}

void SiviPunchBullet::OnFrame() {
    if (Character::IsActiveLocked()) return;
    pushTime -= Time::Delta();
    creationTime -= Time::Delta();
    if (!KeepTarget() || creationTime >= 0) return;

    // Until now pushTime has only been running down below zero. Without this one-time start of the
    // countdown, the sword would be released with no aiming at all.
    if (!initPush) {
        initPush = true;
        pushTime = kAimTime;
    } else if (pushTime > 0) {
        Aim();
    } else {
        Release();
    }
}

// A new target is picked at random around the active hero, not around the sword.
bool SiviPunchBullet::KeepTarget() {
    if (active && !active->isDead) return true;
    const Ref<Character> hero = Character::activeCharacter;
    active = hero ? Random::Pick(Enemy::GetAtPoint(hero->Position(), kSearchRadius)) : nullptr;
    if (!active) Owner().Destroy();
    return static_cast<bool>(active);
}

// Each frame closes a twentieth of the gap that is left to the hovering point, so about half of
// the rise is done after 14 frames. The turn is scaled by the frame time instead.
void SiviPunchBullet::Aim() {
    SetPosition(Lerp(Position(), perfectPos, kRisePerFrame));
    const Vec2 towardsTarget = active->Position() + kAimOffset - Position();
    Owner().SetUp(Lerp(Owner().Up(), towardsTarget, kTurnRate * Time::Delta()));
}

void SiviPunchBullet::Release() {
    lightSword->Owner().SetParent(nullptr);
    lightSword->Owner().SetActive(true);
    Owner().Destroy();
}

}  // namespace game
