#pragma once

#include "enemies/projectiles/abstract_bullet.h"

namespace game {

/// A projectile that is placed with its course set, and hurts heroes and enemies alike.
class DirectedBullet : public AbstractBullet {
public:
    engine::Ref<engine::GameObject> parent;
    /// Against its own axes; the length multiplies `speed`.
    engine::Vec2 dir;
    float speed = 10;
    float damage = 10;
    float lifeTime = 5;
    /// Stops at the first enemy.
    bool oneShot = true;
    /// The effect of a hit.
    engine::Template effPreff;

    engine::Ref<engine::GameObject> GetOwner() const override { return parent; }
    /// Leaves the hit effect at half size.
    void PushSmall();
    void EffectPush();

private:
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void MeetObstacle(engine::GameObject& obstacle);
    void MeetBullet(AbstractBullet& other);
    void Pop();
    void Release();

    bool released = false;
};

}  // namespace game
