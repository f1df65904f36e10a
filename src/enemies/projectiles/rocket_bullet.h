#pragma once

#include "enemies/projectiles/abstract_bullet.h"

namespace game {

/// A rocket that steers after the hero, through walls and enemies. It lies still until it is launched.
class RocketBullet : public AbstractBullet {
public:
    int damage = 0;
    float flySpeed = 8;
    /// How far it turns towards its aim in one physics step, in percent.
    float rotSpeed = 4;
    /// Multiplies `rotSpeed` while there is ground close ahead.
    float multiSpeed = 2;
    /// The explosion.
    engine::Template effect;

    engine::Vec2 targetPoint;
    engine::Ref<engine::GameObject> target;
    /// It is homing on `target`; until then it flies to `targetPoint`.
    bool targetObject = false;
    float lifeTime = 0;
    /// It is in flight.
    bool init = false;

    void StartRocket(engine::Vec2 point, engine::Ref<engine::GameObject> prey, float seconds, bool homesAtOnce);
    void ShotLayer();

private:
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Vec2 Destination(float heightOnTarget) const;
    bool SeesGroundAhead();
    void Steer();
    void Explode();
    void ExplodeOnHero();

    bool hasExploded = false;
};

}  // namespace game
