#pragma once

#include "engine/core.h"

namespace game {

class Enemy;

/// A rectangle that remembers that the hero has been in it. Sensors that name it wait for that.
class EnemyTriggerZone : public engine::Component {
public:
    /// Half its width and half its height.
    float maxOffsetX = 0;
    float maxOffsetY = 0;
    bool isTriggered = false;

    bool InTheArea(engine::Vec2 point) const;
    /// Makes every zone forget. Enemies that are awake stay awake.
    static void CleanZones();

private:
    void OnPhysicsStep() override;
};

/// Watches the distance between an enemy and the hero. Its range is three times `distance`.
class WakeSensor : public engine::Component {
public:
    engine::Ref<Enemy> enemy;
    float distance = 0;
    /// If there is one, the sensor is blind until the hero has been in it.
    engine::Ref<EnemyTriggerZone> triggerZone;

protected:
    virtual void Sense(const engine::GameObject& hero, bool isInRange) = 0;
    void Wake();

private:
    void OnPhysicsStep() override;
};

/// Wakes its enemy while the hero is in range, and holds it while he is not.
class AITargetCatch : public WakeSensor {
public:
    /// Never holds it.
    bool dontExitTarget = false;

private:
    void Sense(const engine::GameObject& hero, bool isInRange) override;
};

/// As `AITargetCatch`, but the enemy sleeps on until the hero comes by on its own floor.
class AI_Target_Catch_2 : public WakeSensor {
private:
    void Sense(const engine::GameObject& hero, bool isInRange) override;
};

}  // namespace game
