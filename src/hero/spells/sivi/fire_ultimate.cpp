/*
 * Tries the flames first and falls back to the pike, so the hero's energy decides which spell one
 * press casts. Either cast poses her at once and leaves the rest to delayed calls, LateSound and
 * then LateFlames or LateThrow. Energy is taken in those last two, so a cast that is cut short
 * before them costs nothing. Her walk is frozen from TriggerOn until OnEnded.
 */
#include "hero/spells/sivi/fire_ultimate.h"

#include "enemies/projectiles/targeted_bullet.h"
#include "engine/ui/image.h"
#include "hero/character_ability.h"
#include "interface/hud/spell_button.h"

namespace game {

using namespace engine;
using enum Character::CharacterState;

// LateThrow is not listed here because ThrownSpell already lists it in its own description.
DESCRIBE(FireUltimate, BASE(ThrownSpell),
         FIELDS(animationPike, energyUsage_PikeThrow, pikeDamage, pikePref, animationFlame, enegryUsage_FireUltimate,
                flameDelay, flameSpawner, firstUltimate, secondUltimate),
         METHODS(CastFlameUltimate, CastPikeThrow, LateSound, LateFlames));

namespace {

/// Longer than any cast, whose end lets her go.
constexpr float kWalkHold = 50;
constexpr float kSoundDelay = 0.1f;
/// The wall probe dips by one unit over the length that it is given, so this keeps it nearly level.
constexpr float kProbeLength = 10;

}  // namespace

// Uses the same threshold as CanCast: with a flame cost of 60, energy of 59 shows the pike and 60
// shows the flames.
void FireUltimate::RefreshSpell() {
    ThrownSpell::RefreshSpell();
    if (!charButtonHandler) return;
    charButtonHandler->image->picture = owner->energy < enegryUsage_FireUltimate ? firstUltimate : secondUltimate;
}

void FireUltimate::TriggerOn() {
    if (!owner->grounded()) return;
    if (CanCast(enegryUsage_FireUltimate)) {
        CastFlameUltimate();
    } else if (CanCast(energyUsage_PikeThrow)) {
        CastPikeThrow();
    } else {
        // A refused press must leave before the freeze below. OnEnded, which lifts it, runs only
        // for a cast that has begun, so she would stay rooted.
        return;
    }
    owner->SetFullFreezeTime(kWalkHold);
}

void FireUltimate::CastFlameUltimate() {
    Begin(animationFlame);
    Pose(SpellID8, "FireUlta");
    CallAfter("LateSound", kSoundDelay);
    CallAfter("LateFlames", flameDelay);
}

void FireUltimate::CastPikeThrow() {
    WindUp(animationPike, SpellID7, "Spirow brosok");
    CallAfter("LateSound", kSoundDelay);
}

void FireUltimate::LateSound() {
    Play("FireUltCast");
}

// A stun at this moment costs her the flames but no energy, and the cast still runs out its full
// length.
void FireUltimate::LateFlames() {
    if (owner->isStunned()) return;
    owner->CutEnergy(enegryUsage_FireUltimate);
    flameSpawner.CreateAt(owner->Position());
}

void FireUltimate::LateThrow() {
    if (owner->isStunned() || DropUnlessPosed(SpellID7)) return;
    owner->CutEnergy(energyUsage_PikeThrow);
    Play("PikeUltThrow");

    TargetedBullet& pike = Launch(pikePref);
    pike.damage = pikeDamage;
    if (CharacterAbility::IsEnabled()) pike.damage += CharacterAbility::GetAbilityValue(AbilityType::Sivi_Pike);
    if (CharacterAbility::IsMastered(AbilityType::Sivi_Pike)) pike.stunAddition = true;

    // Her hand may be beyond a thin wall already.
    if (owner->CheckWall(owner->Facing() * kProbeLength)) pike.KillBullet();
}

// The base is named outright because BreakAll below calls this method: a plain BreakAll() would
// come back here without end. Letting go of the control therefore skips the BreakSound call, which
// belongs to BreakAll alone.
void FireUltimate::TriggerOff() {
    ThrownSpell::BreakAll();
}

void FireUltimate::BreakAll() {
    TriggerOff();
    owner->BreakSound(Character::kBodySounds);
}

void FireUltimate::OnEnded() {
    owner->SetFullFreezeTime(0);
}

}  // namespace game
