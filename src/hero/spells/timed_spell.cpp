/*
 * Keeps the clock of a cast: Begin starts it, the physics step counts it down, and the owner is
 * asked to exit the spell when it runs out. Both countdowns go on below zero while the spell is
 * idle, so readiness is tested as zero or less.
 */
#include "hero/spells/timed_spell.h"

namespace game {

using namespace engine;

DESCRIBE(TimedSpell, BASE(CharSpell), STATE(triggered, attackDelay, cooldownDelay));

void TimedSpell::OnPhysicsStep() {
    attackDelay -= Time::Delta();
    cooldownDelay -= Time::Delta();
    Sustain();
    if (triggered && attackDelay <= 0) owner->ExitSpell(this);
}

bool TimedSpell::CanCast(int cost) const {
    return !triggered && attackDelay <= 0 && cooldownDelay <= 0 && owner->energy >= cost;
}

void TimedSpell::Begin(float length, float cooldown) {
    owner->CallBackSpell(this);
    triggered = true;
    attackDelay = length;
    cooldownDelay = cooldown;
}

void TimedSpell::BreakAll() {
    // Letting go of the control of an idle spell must not take the pose from under another one.
    if (!triggered) return;
    Stop();
    Pose(Character::CharacterState::Idle, "Idle");
    OnEnded();
}

// The cooldown is left running: a cast with a cooldown of 0.5 that is broken off after 0.2 still
// blocks the next one for 0.3.
void TimedSpell::Stop() {
    triggered = false;
    attackDelay = 0;
    CancelCalls();
}

// `triggered` stays set, since the physics step ends only a cast that is still marked as running.
bool TimedSpell::DropUnlessPosed(Character::CharacterState state) {
    if (owner->GetState() == state) return false;
    attackDelay = 0;
    return true;
}

void TimedSpell::Pose(Character::CharacterState state, const std::string& animation) const {
    owner->SetState(state);
    owner->SetAnimation(animation);
}

void TimedSpell::Play(const std::string& sound) const {
    owner->SetSound(Character::kBodySounds, sound, false, 0);
}

}  // namespace game
