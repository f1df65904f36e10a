#pragma once

#include "hero/spells/char_spell.h"

namespace game {

/// Zorun's aura, which burns every enemy around him while he runs and fights on. Once cast, nothing cuts it short.
/// The hero knows it by its object's name, "ZorunUltimate", as the spell that leaves his poses alone.
class ZorunUltimate final : public CharSpell {
public:
    float attackTime = 1;
    float radius = 2;
    /// Of one pulse, and the time between two.
    int damage = 5;
    float damageTime = 0.1f;
    /// The first shows at once, and the second when the aura is paid for.
    engine::Ref<engine::GameObject> damageAura;
    engine::Ref<engine::GameObject> damageAura2;
    /// At the feet of each enemy that burns.
    engine::Template damageEffect;

    /// The aura burns until this falls below zero.
    float attackDelay = 0;
    /// The pulses of all casts so far.
    int fillerCounter = 0;

    void TriggerOn() override;
    void LatePunch();

private:
    void OnPhysicsStep() override;

    void Pulse();
    void Burn(Enemy& enemy) const;

    float damageDelay = 0;
};

}  // namespace game
