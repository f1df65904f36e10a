#pragma once

#include "enemies/hesta/rusher.h"

namespace game {

class Character;
class DopplerEffect;

/// The most mobile Hesta. It rushes, boxes, or leaps on to the spot where the hero stands, in that order of liking.
class EnemyHestaFighter : public RushingHesta {
public:
    /// Of a touch during the rush.
    float disableDamage = 0;

    // The leap.
    bool jumpSpellEnabled = false;
    float jumpDamage = 0;
    /// How long the landing stuns the hero in a hard game.
    float Crutilkastan = 0;
    /// The cooldown of a leap, and its countdown, which runs twice as fast while it is free to act.
    float jumpTime = 2;
    float jumpCastDelay = 0;
    engine::Ref<DopplerEffect> dopplerEffect;
    /// The landing is heard from this far above the spot.
    float fallingDistance = 0.25f;

    bool useJump = false;        ///< It is in flight.
    bool overlapHeight = false;  ///< It is past the top.
    engine::Vec2 highPoint;
    engine::Vec2 bestPoint;  ///< Where it lands.

    /// The rush has touched the hero.
    void DisableReaction(Character& character) const;
    /// A hit of the combo as an animation event deals it: the hero's shield stops it, and it never stuns.
    void LateSwing() { ComboSwing(false); }
    /// The first such hit, which also notes in the log that it met the shield.
    void LateFirstSwing() { ComboSwing(true); }
    /// For an animation event: sets off the shockwave if it is on the ground.
    void JumpCheck();

    void TakeDamage(int count) override;
    void TakeDamagePunch(int count) override;
    void TakeInstantDamage(int count) override;
    void TakeStun(float time, engine::Vec2 pos) override;
    void TakeStun(float time, engine::Vec2 pos, float force) override;
    void TakeInstaStun(float time) override;
    bool OnShieldReaction() override;

private:
    void OnPhysicsStep() override;
    void OnDestroyEnemy() override;
    bool FullComboStuns() const override;
    bool IsSafeFooting(const engine::Collider& floor) const override;

    void ComboSwing(bool notesShield);
    void Fighter();
    bool IsCharging() const { return disableChargeDelay > 0; }
    bool IsChargingOrRushing() const { return !isDead && (IsCharging() || IsRushing()); }
    /// One step of the charge or the rush, if either is due.
    bool ChargesOrRushes();
    void CloseIn();

    bool CanLeap() const;
    void Leap();
    void BeginLeg();
    /// One step of the flight.
    void UseJumpWalk();
    void Land();

    /// Where this leg of the flight began, and the nearest that it has come to the leg's end.
    engine::Vec2 startPoint;
    float lastDistance = 0;
    bool fallingSound = false;
};

/// On the rush detector of an `EnemyHestaFighter`.
class DisableReaction : public engine::Component {
public:
    /// The parent's, unless given.
    engine::Ref<EnemyHestaFighter> hesta;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
