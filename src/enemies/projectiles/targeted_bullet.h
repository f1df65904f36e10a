#pragma once

#include "enemies/projectiles/abstract_bullet.h"
#include "engine/audio/sound.h"

namespace engine {
class Sprite;
}

namespace game {

class Enemy;

/// The projectile of enemies, heroes and bosses alike. It flies along its own up and resolves its own hits, so whoever
/// fires it only places and turns it.
class TargetedBullet : public AbstractBullet {
public:
    /// Lifts each hit effect above the ones before it.
    static inline int totalPushCurrentLayer = 0;

    /// The shooter.
    engine::Ref<engine::GameObject> parent;
    float damage = 7;
    float speed = 10;
    float lifeTime = 5;
    /// Stops at the first enemy. Otherwise only a boss stops it.
    bool oneShot = true;
    /// Ignores an enemy's resistance.
    bool instantDamage = false;
    bool stunAddition = false;
    /// Destroys the bullets that it touches.
    bool isBulletKiller = false;
    bool ignoreBullets = false;
    bool ignoreNPC = false;
    bool ignoreHero = false;
    bool ignoreGround = false;
    /// It passes through the ground until this has run out, four times as fast as time.
    float ignoreGroundDelay = 1;

    /// Flips `graph` upside down, unless `inverseGraph` is set.
    bool useGraph = false;
    bool inverseGraph = false;
    engine::Ref<engine::Sprite> graph;
    engine::Sound riseSound;
    engine::Template prespawnEffect;
    /// The effect of a hit.
    engine::Template effPreff;
    engine::Template effOnDeathPreff;
    /// An inactive child that is left where the bullet strikes the ground.
    engine::Ref<engine::GameObject> effectGroundPreff;

    /// It has hit, and goes at the end of the frame.
    bool released = false;

    engine::Ref<engine::GameObject> GetOwner() const override { return parent; }
    /// Pops it.
    void KillBullet();
    /// Leaves the hit effect at half size.
    void PushSmall();
    void EffectPush();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool IsStoppedByBreakable(const engine::Collider& other) const;
    void StrikeGround();
    void MeetHero(engine::Collider& other);
    void MeetMonster(engine::Collider& other);
    void Hurt(Enemy& enemy);
    void Release();
};

/// A zone that pops bullets.
class BulletKiller : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Once the hero's shield has turned its bullet back, sends that bullet the way of the next oncoming one that it meets.
class BulletTriggerBullet : public engine::Component {
public:
    engine::Ref<TargetedBullet> bullet;
    /// It has touched the shield.
    bool isTriggered = false;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Marks the part of a bullet that meets walls.
class BulletTriggerWalls : public engine::Component {};

}  // namespace game
