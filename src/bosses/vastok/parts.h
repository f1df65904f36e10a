#pragma once

#include "bosses/digit_row.h"
#include "enemies/projectiles/abstract_bullet.h"

namespace engine {
class Animator;
}

namespace game {

class BossVastok;

/// A seed that flies to a spot on the floor, and becomes its `nextStage` there.
class VastokBulletStage : public AbstractBullet {
public:
    /// The template gives the height of the floor, and `SetData` the rest.
    engine::Vec2 target;
    float speed = 10;
    /// An inactive child.
    engine::Ref<engine::GameObject> nextStage;
    engine::Template effect;
    /// It has been fired.
    bool init = false;

    void SetData(float xOffset);

private:
    void OnPhysicsStep() override;

    void TakeRoot();
};

/// Shows over the hero what percentage of his blows comes back on him.
class VastokReturnDamage : public DigitRow {
public:
    static inline engine::Ref<VastokReturnDamage> rd;

    /// There is one.
    static bool IsEnabled() { return static_cast<bool>(rd); }

private:
    void OnCreate() override;
    void OnLateFrame() override;
};

/// While it is active, running into the hero makes Vastok swing his scythe.
class VastokTaran : public engine::Component {
public:
    engine::Ref<BossVastok> vastok;

private:
    void OnFrame() override;
};

/// The snare: it stuns Vastok as he crosses it, and then needs a while to recover.
class VastokTriggerStun : public engine::Component {
public:
    float vastokStun = 2;
    /// Optional. Its flag "IsArmed" shows whether the snare would catch him.
    engine::Ref<engine::Animator> look;
    float stunCooldown = 0;

private:
    void OnEnable() override { stunCooldown = 0; }
    void OnPhysicsStep() override;
};

/// A pickup that washes the returned percentage back to zero.
class CleanDamageReturn : public engine::Component {
public:
    engine::Template effect;

private:
    void OnTriggerEnter(engine::Collider& other) override;

    bool isTaken = false;
};

}  // namespace game
