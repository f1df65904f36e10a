/*
 * Chills the active hero away from the fire pits, thaws him beside one, and hurts him harder with
 * each hit once he is at full cold. `FreezingLevel` waits until both the hero and the spawner
 * exist, then adds one `FreezingHandler` to the hero's object. That handler lists the pits once on
 * creation, and from then on its physics step moves the level and counts down to the hits.
 */
#include "world/hazards/freezing.h"

#include <algorithm>

#include "hero/character.h"
#include "interface/hud/bars.h"

namespace game {
using namespace engine;
namespace {

constexpr float kWarmthReach = 2;
/// Thawing is this many times as fast as freezing.
constexpr float kThawRate = 4;

}  // namespace

DESCRIBE(FirepitHandler);
DESCRIBE(FreezingHandler, FIELDS(freezingLevelToDamage, freezingSpeed, damage, TIMER_TICK),
         PROPERTY(currentFreezingLevel, currentFreezingLevel, SetFreezingLevel), STATE(realTime, timer, firepitList),
         STATICS(freezingHandler));

void FreezingHandler::SetFreezingLevel(float value) {
    // The level stops exactly at the threshold, so "not below it" means frozen through.
    level = Clamp(value, 0.0f, freezingLevelToDamage);
    UIFreezingLevel::UpdateBar(Truncate(level));
}

void FreezingHandler::OnCreate() {
    freezingHandler = this;
    firepitList = FindAll<FirepitHandler>();
}

void FreezingHandler::OnPhysicsStep() {
    const Ref<Character> hero = Character::activeCharacter;
    if (!hero || hero->isDead || hero->lockPlayer) return;
    UIFreezingLevel::Show();

    const bool isWarm = IsNearFire();
    // Warmth also undoes the escalation: the next full freeze starts again with the short first
    // delay.
    if (isWarm) {
        realTime = 1;
        timer = kFirstHitDelay;
    }
    // By default he freezes through in 25 seconds (4 a second) and thaws in 6.25 (16 a second).
    SetFreezingLevel(level + Time::Delta() * freezingSpeed * (isWarm ? -kThawRate : 1));
    if (level < freezingLevelToDamage) return;

    timer -= Time::Delta();
    if (timer > 0) return;
    // Raised before the hit, so with damage 5 the hits take 10, 15, 20 and so on.
    ++realTime;
    timer = TIMER_TICK;
    hero->CutHealth(damage * realTime, true);
}

bool FreezingHandler::IsNearFire() const {
    return std::ranges::any_of(firepitList, [this](const Ref<FirepitHandler>& pit) {
        return pit && Distance(pit->Position(), Position()) <= kWarmthReach;
    });
}

DESCRIBE(FreezingLevel, STATE(isInited));

void FreezingLevel::OnPhysicsStep() {
    if (isInited || !Character::activeCharacter || !CharHandler::charHandler) return;
    if (CharHandler::charHandler->diffDefault == CharChoice::Difficult::EASY) return Owner().Destroy();
    Character::activeCharacter->Owner().Add<FreezingHandler>();
    isInited = true;
}

}  // namespace game
