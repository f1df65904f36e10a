#pragma once

#include "enemies/hesta/frontal_shield.h"
#include "enemies/hesta/rusher.h"

namespace game {

/// The armoured Hesta: a shield, a heavy strike, the combo, and a rush that no blow stops.
class EnemyHestaDisable : public RushingHesta, public FrontalShield {
public:
    /// The cooldown of a heavy strike, and its countdown.
    float specialRate = 0.4f;
    float specialDelay = 0;
    /// A strike has yet to land, and no combo starts until one has.
    bool isSpecialFire = false;
    /// For one that drops into a level: for this long it waits to land, and answers that with the shockwave.
    float jumpCastDelay = 0;

    EnemyHestaDisable() : FrontalShield(static_cast<Enemy&>(*this)) {}

    /// Starts a heavy strike.
    void TriggerSpellID5();
    void LateDamage();
    /// For the combo's animation: a step forward, since she starts it from further off than its hits reach.
    void Lunge();
    /// The hits of the combo as animation events deal them, which the hero's shield stops.
    void LateThrust();
    void LateFinishingThrust();
    /// For the rush detector: throws the hero into the air.
    void DisableReaction();

    using Enemy::TakeStun;
    void TakeDamage(int count) override;
    void TakeDamagePunch(int count) override;
    void TakeStun(float time, engine::Vec2 pos) override;

private:
    void OnPhysicsStep() override;
    void OnDestroyEnemy() override;
    bool FullComboStuns() const override;

    void JumpCheck();
    void Fighter();
    /// One step of the charge or the rush, if either is due.
    bool ChargesOrRushes();
    void Attack();
    void CloseIn();
    void ComboThrust(Stage stage);
    /// Drives the weapon straight ahead, and gives what it met of the hero.
    engine::Ref<engine::Collider> Thrust();
};

}  // namespace game
