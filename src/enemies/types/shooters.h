#pragma once

#include "enemies/enemy.h"
#include "enemies/fallback_blow.h"
#include "enemies/main_attack.h"

namespace game {

class TargetedBullet;

/// An enemy that fires from one of two muzzles.
class Shooter : public Enemy {
public:
    /// The muzzle while `facedRight` is set, which is on its left.
    engine::Ref<engine::GameObject> rightPoint;
    engine::Ref<engine::GameObject> leftPoint;

protected:
    engine::Vec2 Muzzle() const;
    /// An empty template fires nothing.
    void Fire(const engine::TemplateOf<TargetedBullet>& shot, float damage, engine::Vec2 direction) const;
    /// What lies first on the way to the target's chest.
    engine::Hit Sight(float range);
    /// The target is over its head or under its feet, where it cannot aim.
    bool IsInBlindSpot() const;
};

/// A standing gunner that takes aim at a distance, and uses its fist on a hero who lingers close by.
class EnemyUmbo : public Shooter, public MainAttack, public FallbackBlow {
public:
    using FallbackBlow::damageTime;  // It hides the enemy's hurt countdown.

    // The shot, which is its main attack.
    engine::TemplateOf<TargetedBullet> bullet;
    /// How far it sees.
    float fireDistance = 10;
    /// It shoots at a hero who is at most this far away.
    float minDistance = 10;

    /// Countdown from the last shot that it could have taken to the first blow.
    float firstPunch = 2;

    /// Starts a shot.
    void TriggerSpellID1();
    void LateAttack();
    /// Starts a blow.
    void TriggerSpellID2();
    void LateDamage();
    /// The hit as an animation event deals it, which a shield stops.
    void LateSwing();

private:
    void Decide() override;

    void Ranger();
    void Fighter();
    void RecoverFromBlow();
};

/// A standing shooter that attacks only a hero whom it can see. Its animation looses the shot.
class EnemyRanger : public Shooter, public MainAttack {
public:
    engine::TemplateOf<TargetedBullet> bullet;

    /// Starts an attack.
    void TriggerSpellID1();
    /// For the attack's animation.
    void Shoot();

private:
    void Decide() override;
};

/// A standing caster that fires level bolts towards the hero's side, whether it can see him or not.
class EnemyKelvarinDirectShot : public Shooter {
public:
    engine::TemplateOf<TargetedBullet> bulletPreff;
    int damage = 0;
    /// How long a cast lasts, and its countdown.
    float actionTime = 1;
    float actionDelay = 0;
    /// From the start of one cast to the next, and the countdown of that.
    float cooldownTime = 1;
    float cooldownDelay = 0;
    /// The wind-up.
    float handPush = 0.5f;
    /// A cast is under way.
    bool triggered = false;

    /// Starts a cast.
    void TriggerSpellID1();
    void LateAttack();

private:
    void Decide() override;
};

}  // namespace game
