#pragma once

#include <string>

#include "enemies/enemy.h"
#include "enemies/main_attack.h"

namespace game {

/// An enemy that runs the hero down and punches him.
class Chaser : public Enemy, public MainAttack {
public:
    /// The wind-up.
    float damageTime;

    /// Starts a punch.
    void TriggerSpellID2();
    void LateDamage();

protected:
    Chaser(std::string punchAnimation, float windUp) : damageTime(windUp), punch(std::move(punchAnimation)) {}

    /// Punches if it can, or waits beside the hero. False when it has to get closer first.
    bool Engages();
    void Hop();

private:
    std::string punch;
};

/// Hops after the hero.
class EnemyFighter : public Chaser {
public:
    bool immortal = false;

    EnemyFighter() : Chaser("Spell01", 0.2f) {}

    void TakeDamage(int count) override;
    void TakeDamagePunch(int count) override;
    void TakeInstantDamage(int count) override;
    void TakeStun(float time, engine::Vec2 pos) override;
    void TakeStun(float time, engine::Vec2 pos, float force) override;
    void TakeInstaStun(float time) override;

private:
    void Decide() override;
};

/// Walks after the hero.
class EnemyKelvarinFighter : public Chaser {
public:
    EnemyKelvarinFighter() : Chaser("Spell1", 0.6f) {}

    /// The hit as an animation event deals it, which a shield stops.
    void LateSwing();

private:
    void Decide() override;
};

/// Chases until `summonDelay` has run out, then sets down a row of spawners and never stirs again.
class EnemyBigCrate : public Chaser {
public:
    /// An inactive child.
    engine::Ref<engine::Animator> magicCircle;
    engine::Template cratesSpawnerPreff;
    int cratesCount = 5;
    /// From the circle to the crates.
    float timeToSummon = 2;
    float summonTime = 10;
    float summonDelay = 0;
    bool usedForSummon = false;
    /// The circle has risen.
    bool firstCast = false;

    EnemyBigCrate() : Chaser("Spell01", 0.2f) {}

    void SummonCrates();

private:
    void Decide() override;

    void RaiseCircle();
    bool TurnsSummoner();
};

}  // namespace game
