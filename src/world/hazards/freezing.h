#pragma once

#include <vector>

#include "engine/core.h"

namespace game {

/// Marks a fire that warms the hero.
class FirepitHandler : public engine::Component {};

/// On the hero in a cold level. He freezes away from the fire pits and thaws beside one; once frozen through he is
/// hurt at intervals, and worse each time.
class FreezingHandler : public engine::Component {
public:
    static inline engine::Ref<FreezingHandler> freezingHandler;

    float freezingLevelToDamage = 100;
    /// The rise per second.
    float freezingSpeed = 4;
    int damage = 5;
    /// Seconds between two hits.
    float TIMER_TICK = 5;

    /// Grows with each hit and multiplies its damage.
    int realTime = 1;
    /// Until the next hit.
    float timer = kFirstHitDelay;
    /// The pits that burned when the cold began.
    std::vector<engine::Ref<FirepitHandler>> firepitList;

    float currentFreezingLevel() const { return level; }
    /// Clamps it, and shows it on the bar.
    void SetFreezingLevel(float value);

private:
    static constexpr float kFirstHitDelay = 1;

    void OnCreate() override;
    void OnPhysicsStep() override;

    bool IsNearFire() const;

    float level = 0;
};

/// Makes its level a cold one, provided that the hero spawner's `diffDefault` is `HARD`.
class FreezingLevel : public engine::Component {
public:
    bool isInited = false;

private:
    void OnPhysicsStep() override;
};

}  // namespace game
