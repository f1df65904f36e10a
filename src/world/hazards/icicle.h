#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/core.h"

namespace engine {
class Body;
class Sprite;
}  // namespace engine

namespace game {

class IcicleBullet;

/// Throws its one icicle straight up, every `period` seconds.
class Icicle : public engine::Component {
public:
    engine::Ref<IcicleBullet> icicleBullet;
    float period = 2;
    /// Until the next throw.
    float delay = 1;
    float force = 15;
    /// The last two are never drawn.
    std::vector<engine::Sound> pushClips;
    engine::Sound destroyClip;

    /// Its icicle was shot down: it rests for a few periods.
    void DestroyByBullet();

private:
    void OnPhysicsStep() override;

    void PlayThrow() const;
};

/// The thrown icicle. It is harmless from its first hit, on the hero or by a projectile, until the next throw.
class IcicleBullet : public engine::Component {
public:
    engine::Ref<Icicle> icicle;
    int damage = 0;
    engine::Ref<engine::Body> rb;
    engine::Ref<engine::Sprite> sr;
    engine::Template destroyEffect;

    bool canDamage = false;

    void Throw(engine::Vec2 from, float force);

private:
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void KnockAwayFrom(engine::Vec2 point);
};

}  // namespace game
