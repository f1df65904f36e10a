#pragma once

#include "engine/core.h"

namespace game {

class Enemy;
class TargetedBullet;

/// A sword of light that hovers above Sivi, takes aim at some enemy nearby, and is then let fly.
class SiviPunchBullet : public engine::Component {
public:
    /// The wait before it starts to aim.
    float creationTime = 0;
    /// The projectile: an inactive child, unrotated so that it leaves along the aim.
    engine::Ref<TargetedBullet> lightSword;
    /// Shows `effect`, and rises a little as it aims.
    bool useEffectsAndNavi = true;
    /// Optional.
    engine::Template effect;

    /// The target.
    engine::Ref<Enemy> active;

private:
    void OnCreate() override;
    void OnFrame() override;

    /// With nobody left to aim at, the sword vanishes and this is false.
    bool KeepTarget();
    void Aim();
    void Release();

    /// The aiming has begun, and its countdown.
    bool initPush = false;
    float pushTime = 0;
    /// Where it hovers.
    engine::Vec2 perfectPos;
};

}  // namespace game
