#pragma once

#include "enemies/fallback_blow.h"
#include "enemies/types/auras.h"

namespace game {

/// A caster that walks up to the hero and strikes him when it has nothing to cast.
class BrawlingCaster : public Enemy, public FallbackBlow {
public:
    using FallbackBlow::damageTime;  // It hides the enemy's hurt countdown.

    /// Starts a blow.
    void TriggerSpellID2();
    void LateDamage();

protected:
    void Fighter();
};

/// Buffs its allies or slows the hero. A stun, or a cast that reaches nobody, makes it a fighter for a while.
class EnemyKelvarin : public BrawlingCaster, public BuffAura {
public:
    /// Countdown of its time as a fighter.
    float stunned = 0;
    bool buffSelf = false;

    /// Each cast slows a hero within `distSlow`, and it is a fighter only a tenth as long.
    bool useSlow = false;
    float distSlow = 10;
    float slowDebuffTime = 1;
    engine::Template slowEffect;

    /// The hit as an animation event deals it, which a shield stops.
    void LateSwing();

    void TakeStun(float time, engine::Vec2 pos) override;
    void TakeStun(float time, engine::Vec2 pos, float force) override;
    bool CanSpawnEnemy() override;

private:
    void Decide() override;

    void Mage();
    /// True when the hero was in range.
    bool Slower() const;
    void HoldMagePose();
};

/// Burns the hero's energy from afar, or raises a stone hand under him.
class EnemyKelvarinCaster : public BrawlingCaster {
public:
    bool isUsingBurning = false;
    engine::Template burnEffect;
    int energyBurnCount = 0;
    /// The range of a burn.
    float minDistance = 15;
    /// Between two burns, and the countdown of that.
    float castTime = 1;
    float _castTime = 0;

    bool isUsingStoneHand = false;
    /// An inactive child, which does its own harm and deactivates itself.
    engine::Ref<engine::GameObject> stoneHand;
    /// Between two hands, and the countdown of that.
    float stoneHandDelay = 4;
    float _stoneHandDelay = 0;

    /// Countdown of the hold after a cast.
    float animationLock = 0;

    /// To the hero.
    float distance() const;

private:
    void OnDestroy() override;
    void Decide() override;

    void Caster();
    void Burn();
    bool CanRaiseHand() const;
    void RaiseHand();
};

}  // namespace game
