#pragma once

#include <string>

#include "hero/character.h"
#include "hero/spells/char_spell.h"

namespace game {

/// A spell that poses the hero for a set time, and lasts only while its control is held. What it does, it schedules
/// as delayed calls, so that a cast which is cut short does nothing more.
class TimedSpell : public CharSpell {
public:
    /// A cast is running.
    bool triggered = false;
    /// The countdowns to the end of the cast, and to when the next one may start.
    float attackDelay = 0;
    float cooldownDelay = 0;

    void TriggerOff() override { BreakAll(); }
    void BreakAll() override;

protected:
    void OnPhysicsStep() override;

    bool CanCast(int cost) const;
    /// Becomes the hero's active spell.
    void Begin(float length, float cooldown = 0);
    void Pose(Character::CharacterState state, const std::string& animation) const;
    void Play(const std::string& sound) const;
    /// Ends the cast and leaves the hero's pose as it is.
    void Stop();
    /// True when something else has posed the hero since the cast began, which then ends at the next physics step.
    bool DropUnlessPosed(Character::CharacterState state);

private:
    /// In each physics step, between the countdowns and the ending of a cast whose time is up.
    virtual void Sustain() {}
    /// Puts away whatever a running cast shows or holds.
    virtual void OnEnded() {}
};

}  // namespace game
