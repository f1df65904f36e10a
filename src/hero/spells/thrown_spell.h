#pragma once

#include "hero/spells/timed_spell.h"

namespace game {

class TargetedBullet;

/// A spell that winds up, and then lets a projectile fly from the hero's hand.
class ThrownSpell : public TimedSpell {
public:
    /// From the start of the cast to the throw.
    float throwDelay = 1;
    /// Where the projectile starts.
    engine::Ref<engine::GameObject> rightPoint;
    engine::Ref<engine::GameObject> leftPoint;

    virtual void LateThrow() = 0;

protected:
    /// Starts a cast of this length, and schedules its throw.
    void WindUp(float length, Character::CharacterState state, const std::string& animation);
    /// Sends a projectile of the hero's straight ahead. It has not moved yet, so it can still be changed.
    TargetedBullet& Launch(const engine::TemplateOf<TargetedBullet>& projectile) const;
};

}  // namespace game
