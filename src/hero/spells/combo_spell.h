#pragma once

#include <string>
#include <vector>

#include "hero/character.h"
#include "hero/spells/char_spell.h"

namespace game {

class Destructable;
class Enemy;

/// A chain of three melee blows on one control. This keeps the chain and its timers, and has the steps that every
/// hit is made of; a hero's own combo says what each blow looks like, and puts its hit together.
class ComboSpell : public CharSpell {
public:
    /// The energy that the hero gains for each enemy reached.
    static constexpr int NORMAL_ENERGY_VALUE = 5;
    static constexpr int SURVIVAL_ENERGY_VALUE = 2;

    /// A blow that starts within this time of the last one continues the chain.
    float skipTime = 1;
    float cooldown = 0.5f;

    /// The number of the last blow, from 1 to 3.
    int fireCount = 0;
    /// A blow is running.
    bool triggered = false;

    void TriggerOn() override;
    /// Letting go of the control does not cut a blow short.
    void TriggerOff() override;
    void BreakAll() override;

protected:
    static constexpr float kUsualReach = 1;
    static constexpr float kStunTime = 2;

    struct Blow {
        Character::CharacterState state;
        const char* animation;
        /// The described method that lands it. Its delay must be shorter than the blow, whose end cancels it.
        const char* hit;
        float hitDelay;
        float length;
    };

    /// What a hit reached.
    struct Victims {
        std::vector<engine::Ref<Enemy>> enemies;
        std::vector<engine::Ref<Destructable>> breakables;
    };

    void OnPhysicsStep() override;

    void Swing(const Blow& blow);
    /// The blow's hit delay, or the latest one that still lands when that is too late.
    float HitDelay(const Blow& blow) const;

    /// Pays for the blow, finds what is in front of the hero, and rewards him for the enemies among it.
    Victims Reach(float enemyRadius = kUsualReach, float breakableRadius = kUsualReach);
    /// Damages the breakables and plays `hitSound`, or the sound of a miss. False for a miss.
    bool FinishHit(const Victims& victims, const std::string& hitSound);
    /// Raised by a survival run's ability and bonus.
    static int Empowered(int damage);
    /// Counts a blow towards the `Stun` ability; true when this one stuns.
    static bool CountTowardsStun();
    void StunInPlace(Enemy& enemy) const;
    /// The blow that ends a chain, which always stuns.
    static void DealFinisher(Enemy& enemy, int damage);

private:
    /// Calls `Swing` for that blow of the chain.
    virtual void StartBlow(int number) = 0;

    void Reward(int enemyCount);

    float skipDelay = 0;
    float attackDelay = 0;
    float cooldownDelay = 0;
};

}  // namespace game
