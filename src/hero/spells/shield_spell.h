#pragma once

#include "hero/spells/timed_spell.h"

namespace game {

/// A guard that holds a shield object in front of the hero, and stuns the enemies that fear one. The blocking itself
/// is that object's work: see `ShieldHandler`.
class ShieldSpell : public TimedSpell {
public:
    /// The longest that it stays up.
    float shieldTime = 1;
    /// Counted from the raise.
    float cooldownShield = 5;
    engine::Ref<engine::GameObject> shield;
    engine::Ref<engine::GameObject> rightPoint;
    engine::Ref<engine::GameObject> leftPoint;

    float shieldDelay() const { return attackDelay; }

protected:
    /// Pays for the shield and shows it.
    void Raise();
    /// Holds the shield out on the side that the hero faces.
    void Place() const;
    void StunThoseWhoFearIt() const;
    void ShowCooldown(bool isShown) const;
    /// From the hero's feet, one unit ahead and one up: the line along which the shield acts.
    engine::Vec2 GuardLine() const { return owner->Facing() + engine::kUp; }
    Character::CharacterState GuardState() const;

private:
    void OnEnded() override;
};

/// A shield that also burns whoever stands against it, and counts its cooldown down on its button.
class BurningShield : public ShieldSpell {
public:
    /// Of one pulse, and the time between two.
    int damage = 0;
    float damageTime = 0;

protected:
    virtual void PoseGuard() const = 0;

private:
    void Sustain() override;
    void Pulse();
    void DrawCooldown() const;

    float damageDelay = 0;
};

}  // namespace game
