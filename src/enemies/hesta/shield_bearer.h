#pragma once

#include "enemies/enemy.h"
#include "enemies/hesta/frontal_shield.h"

namespace game {

/// The Hesta with a shield and one heavy strike. A stun that has a direction is to it no more than a harmless hit.
class EnemyHestaTank : public Enemy, public FrontalShield {
public:
    float specialDamage = 10;
    /// How long the strike stuns the hero.
    float specialStun = 4;
    /// The cooldown of a strike, and its countdown.
    float specialRate = 0.4f;
    float specialDelay = 0;
    /// How long a strike holds it, and the countdown of that.
    float animationRate = 0.4f;
    float animationDelay = 0;

    EnemyHestaTank() : FrontalShield(static_cast<Enemy&>(*this)) {}

    /// Starts a strike.
    void TriggerSpellID5();
    /// Stuns only in a hard game.
    void LateDamage();
    /// The hit as an animation event deals it: the hero's shield stops it, and otherwise it always stuns.
    void LateSwing();

    void TakeDamage(int count) override;
    void TakeDamagePunch(int count) override;
    void TakeStun(float time, engine::Vec2 pos) override;
    void TakeStun(float time, engine::Vec2 pos, float force) override;

private:
    void OnPhysicsStep() override;
    void OnDestroyEnemy() override;

    void Fighter();
};

}  // namespace game
