/*
 * Keeps the hero's health, energy, coins and status timers, and shows the first three on the HUD.
 * A hit enters through CutHealth, where it can be refused, softened or dodged before SetHealth
 * applies it and calls Die at 0 or below. Both kinds of stun end in BeginStun, which lays him down
 * and breaks his spells.
 */
#include "engine/physics/body.h"
#include "hero/character.h"
#include "hero/character_ability.h"
#include "interface/hud/bars.h"
#include "interface/hud/coin_counter.h"
#include "interface/hud/damage_numbers.h"
#include "survival/survival.h"
#include "world/effects/color_blink.h"

namespace game {

using namespace engine;

/// A marker for designers. The slow itself is `Character::SetSlow`.
class CharacterSlow : public Component {};

DESCRIBE(CharacterSlow);

namespace {

constexpr float kEasySurvivalDamage = 0.7f;
constexpr float kDamageSoundPeriod = 0.5f;
constexpr int kLargestDamageNumber = 100;
constexpr Vec2 kDamageNumberOffset{0, 1.8f};

}  // namespace

void Character::CutHealth(int amount, bool blink) {
    // Immortality and damageTime stop only hits that blink; the others are held off by a lock or
    // death alone.
    if (lockPlayer || isDead || (blink && (isImmortal() || damageTime > 0))) return;
    if (CharacterAbility::IsEnabled()) {
        amount = SoftenInSurvival(amount);
        // A dodge spends its cooldown, so it is asked for only once the hit has passed the guard
        // above.
        if (Dodges()) return;
    }

    if (damageSoundDelay <= 0) {
        SetSound(kSpellSounds, "Damage", false, 0);
        damageSoundDelay = kDamageSoundPeriod;
    }
    // Must be stored before SetHealth, since Die reads it to decide whether he can be revived on
    // the spot.
    lastTakenDamage = amount;
    // Only the number shown is capped: a hit of 250 shows 100 and still takes 250.
    UIDamageNumbers::CreateDamageFrameCharacter(std::min(amount, kLargestDamageNumber),
                                                Position() + kDamageNumberOffset);
    SetHealth(health - amount);
    // SetHealth may just have killed him, so isDead is tested again.
    if (blink && !isDead) blinks->BlinkLikeDamage();
}

// The reductions follow one another, each rounded: on easy a hit of 20 becomes 14, and Protection
// then scales the 14.
int Character::SoftenInSurvival(int amount) const {
    if (Survival::instance->currentDifficult == CharChoice::Difficult::EASY) {
        amount = RoundToInt(static_cast<float>(amount) * kEasySurvivalDamage);
    }
    if (CharacterAbility::IsBuff(SurvivalBuff::Protection)) {
        amount = RoundToInt(static_cast<float>(amount) * CharacterAbility::GetBuffValue(SurvivalBuff::Protection));
    }
    return amount;
}

bool Character::Dodges() {
    if (characterInfo == CharChoice::Char::ZORUN) return false;
    const AbilityType dodge =
        characterInfo == CharChoice::Char::DOVAN ? AbilityType::Dovan_Meteor : AbilityType::Sivi_Diamond;
    if (!CharacterAbility::IsReady(dodge)) return false;

    // For these two abilities the value is the length of the cooldown. IsReady has already made
    // sure that the ability has a level.
    CharacterAbility::SetCooldown(dodge, CharacterAbility::GetAbilityValue(dodge));
    CharacterAbility::SpawnEffectForParent("Dodge", graphics, {});
    return true;
}

// With a maximum of 100, a value of 130 is stored as 100.
void Character::SetHealth(int value) {
    if (isDead) return;
    if (value <= 0) return Die();
    health = std::min(value, maxHealth);
    UIHealthBar::UpdateBar(health);
}

void Character::CutEnergy(int amount) {
    if (!lockPlayer) SetEnergy(energy - amount);
}

void Character::SetEnergy(int value) {
    if (isDead) return;
    energy = Clamp(value, 0, maxEnergy);
    UIEnergyBar::UpdateBar(energy);
}

void Character::AddCoins(int count) {
    SetCoins(coins + count);
}

void Character::CutCoins(int count) {
    if (!lockPlayer) SetCoins(coins - count);
}

// Spending more than he has is not refused: 30 coins less 50 leaves 0.
void Character::SetCoins(int value) {
    coins = std::max(value, 0);
    UICoinsCollector::UpdateCounter(coins);
}

bool Character::ResistsStun(float time) const {
    // A running stun is not prolonged by another, but a time of 0 gets through and resets
    // stunTime.
    return isDead || isImmortal() || (time > 0 && stunTime > 0);
}

void Character::SetStun(float time) {
    if (lockPlayer || ResistsStun(time)) return;
    physics->SetVelocity({});
    BeginStun(time);
}

// Unlike SetStun, it works on a locked player and keeps his speed, adding the push to it.
void Character::SetStunWithPush(float time, Vec2 dir, float force) {
    if (ResistsStun(time)) return;
    // A negative time brings no push, and BeginStun treats it as 0.
    if (time >= 0) physics->AddForce(dir * force);
    BeginStun(time);
}

void Character::BeginStun(float time) {
    stunTime = std::max(time, 0.0f);
    blinks->BlinkLikeImmortal();
    WriteState(CharacterState::Death);
    BreakSpells();
}

// SpeedDivisor reads both while they are above 0; a rate of 4 leaves a quarter of the speed.
void Character::SetSmooth(float time, float rate) {
    timeSmooth = time;
    smoothRate = rate;
}

void Character::SetSilence(float time) {
    silenceTime = time;
    BreakSpells();
}

// Replaces the time that is left, so a shorter value cuts a longer protection short.
void Character::SetImmortality(float time) {
    if (!isDead) immortalTime = time;
}

}  // namespace game
