#pragma once

#include "bosses/boss.h"

namespace game {

class VastokBulletStage;

/// The first boss. He can be hurt only while a snare has stunned him, and he returns a growing share of every blow.
///
/// Above half health he hovers, throws volleys and rams across the room (hovering_stage.cpp). From there on he sweeps
/// to and fro, shedding thorns (sweeping_stage.cpp).
class BossVastok : public EnemyBoss {
public:
    /// Entries of `points`.
    static constexpr int kHome = 5;
    static constexpr int kLeftEnd = 6;
    static constexpr int kRightEnd = 7;
    /// The `attackCount` of a ram or a sweep.
    static constexpr int kRamming = -1;

    static inline engine::Ref<BossVastok> vastok;

    // The hovering stage.
    float cooldown = 1;
    float _cooldown = 0;
    /// How long a volley holds his pose.
    float actionTime = 1;
    /// He counts his attacks from 2, and this one is a ram.
    int maxAttackCount = 0;
    int attackCount = 0;
    /// The pairs of blasts that flank the one aimed at the hero.
    int blastWaves = 3;
    engine::TemplateOf<VastokBulletStage> bulletStagePreff;

    // The sweeping stage.
    /// How far above the two ends he sweeps: 0, 1 or 2.
    int walkLevel = 0;
    engine::TemplateOf<VastokBulletStage> bulletStageTwoPreff;
    /// He sheds thorns only above this.
    engine::Ref<engine::GameObject> stageTwoLine;
    engine::Template escapeEffect;

    // The scythe.
    /// The child that feels for the hero during a ram or a sweep.
    engine::Ref<engine::GameObject> damageTaran;
    int vastokAttackDamage = 35;
    float vastokAttackStun = 1;
    float _attackDelay = 0;

    // What he returns.
    /// The percentage of a blow that comes back on the hero.
    float currentTakeDamage = 0;
    engine::Template returnDamagePreff;

    bool isImmortal = true;

    static void ClearDamageReturn();

    void UpdateSpell() override;
    /// Spell 0 is the scythe.
    bool CastSpell(int ID) override;
    /// Swings the scythe.
    void TriggerSpellID1();
    void LateDamage_Stage1();

    void TakeDamage(int count) override;
    void TakeDamagePunch(int count) override { TakeDamage(count); }
    void TakeInstantDamage(int count) override;
    using EnemyBoss::TakeStun;
    void TakeStun(float /*time*/, engine::Vec2 /*pos*/, float /*force*/) override {}
    void TakeInstaStun(float time) override;

    bool IsSweeping() const { return health <= maxHealth / 2; }
    void Validate() const override;

private:
    /// How close counts as having arrived.
    static constexpr float kArrived = 0.1f;
    static constexpr int kHighSweep = 2;

    // vastok.cpp
    engine::Vec2 PointAt(int index) const { return points[index].position->Position(); }
    void Hover();
    void EndRam();
    void LieOpen();
    void PrepareLeap();
    /// Raises the percentage by a blow, and answers what comes back of that blow.
    int Absorb(float blow);

    // hovering_stage.cpp
    void RunHoveringStage();
    void Ram();
    void GlideHome();
    void Attack();
    void ThrowVolley();

    // sweeping_stage.cpp
    void RunSweepingStage();
    void LeapAway();
    void FlingHero();
    void ShedThorn();
    void Sweep();

    /// He waits this long after a swing.
    float _returnDelay = 0;
    /// A ram is past the left end; a sweep is past the right one.
    bool turnRight = false;
    float stageTwoBlastCooldown = 0;
    /// What is left of the leap.
    float escapeDelay = 0;
    bool effectUsed = false;
};

}  // namespace game
