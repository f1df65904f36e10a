#pragma once

#include "enemies/types/shooters.h"

namespace game {

class RocketBullet;

/// A duellist who blinks behind the hero and hits twice as hard from there; or, with `useBird`, a falconer who stands
/// his ground and sends homing birds.
class EnemyGorv : public Shooter, public MainAttack {
public:
    /// The wind-up of a blow, which is his main attack.
    float damageTime = 0.6f;

    // The blink.
    engine::Ref<engine::Animator> blinkEffect;
    /// Shown on a hero who is hit in the back.
    engine::Template blinksCritEffect;
    float blinksRate = 0;
    float blinksDelay = 0;

    // The bird.
    bool useBird = false;
    engine::TemplateOf<RocketBullet> bullet;
    int bulletDamage = 0;
    /// Between two birds, and the countdown of that.
    float blastDelay = 0;
    float _blastDelay = 0;
    /// The wind-up.
    float shotDelay = 0;
    /// How long a bird flies.
    float lifeTime = 2;

    /// Starts a blow.
    void TriggerSpellID1();
    void LateDamage();
    /// The hit as an animation event deals it, which a shield stops.
    void LateSwing();
    /// Starts a blink.
    void TriggerSpellID2();
    void LateBlink();
    /// Starts to loose a bird.
    void TriggerSpellID3();
    void LateAttack();

private:
    void OnPhysicsStep() override;
    void Decide() override;

    void GorvShot();
    void BeginBlow();
    void Stab();
    bool HasRoomAt(engine::Vec2 place) const;
};

}  // namespace game
