/*
 * Raises a shield in front of the hero, keeps it there, and lets the burning kind hurt enemies in
 * pulses. Raise starts the timers, pays and shows the shield, and OnEnded hides it. While it is
 * up, Sustain moves it, stuns, pulses and renews the pose; the cooldown display is updated whether
 * it is up or not.
 */
#include "hero/spells/shield_spell.h"

#include "enemies/enemy.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "interface/hud/spell_button.h"

namespace game {

using namespace engine;

DESCRIBE(ShieldSpell, BASE(TimedSpell), FIELDS(shieldTime, cooldownShield, shield, rightPoint, leftPoint),
         STATE(shieldDelay));
DESCRIBE(BurningShield, BASE(ShieldSpell), FIELDS(damage, damageTime));

namespace {

constexpr float kFearRadius = 1;
constexpr float kFearStun = 2;

/// How far along the guard line the circles of a pulse lie. They overlap, and an enemy inside two is hit twice.
constexpr float kPulseSteps[] = {0.5f, 1, 1.5f};
constexpr float kPulseRadius = 0.5f;

constexpr float kShortestShownCooldown = 0.1f;

}  // namespace

// Nothing is checked here, so the caller must make sure that the cast is allowed.
void ShieldSpell::Raise() {
    Begin(shieldTime, cooldownShield);
    owner->CutEnergy(energyUsage);
    // Placed before it is shown, so that it does not appear where it last stood.
    Place();
    shield->SetActive(true);
}

void ShieldSpell::OnEnded() {
    shield->SetActive(false);
}

void ShieldSpell::Place() const {
    shield->SetPosition(Ahead(rightPoint, leftPoint).Position());
    // The horizontal scale follows the facing, which mirrors the shield when the hero turns left.
    shield->SetLocalScale({owner->Facing().x, 1});
}

void ShieldSpell::StunThoseWhoFearIt() const {
    for (const Ref<Enemy>& enemy : Enemy::GetAtPoint(owner->Position() + GuardLine() / 2, kFearRadius)) {
        if (enemy->OnShieldReaction()) enemy->TakeInstaStun(kFearStun);
    }
}

void ShieldSpell::ShowCooldown(bool isShown) const {
    if (UICooldown) UICooldown->Owner().SetActive(isShown);
    if (charButtonHandler) charButtonHandler->cooldownImage->Owner().SetActive(isShown);
}

Character::CharacterState ShieldSpell::GuardState() const {
    return owner->grounded() ? Character::CharacterState::SpellID1 : Character::CharacterState::SpellID2;
}

void BurningShield::Sustain() {
    // This also runs while the shield is down, so a shield raised after a long enough rest pulses
    // at once.
    damageDelay -= Time::Delta();
    DrawCooldown();
    if (!triggered) return;

    if (damageDelay <= 0) Pulse();
    Place();
    StunThoseWhoFearIt();
    // Renewed each time, because the pose can change when the hero leaves the ground or lands.
    PoseGuard();
}

// If the guard line is one unit long, the circles cover 0 to 1, 0.5 to 1.5 and 1 to 2 along it. An
// enemy at 0.75 lies in the first two and takes the damage twice.
void BurningShield::Pulse() {
    damageDelay = damageTime;
    for (const float step : kPulseSteps) {
        const Vec2 center = owner->Position() + GuardLine() * step;
        for (const Ref<Enemy>& enemy : Enemy::GetAtPoint(center, kPulseRadius)) enemy->TakeDamage(damage);
    }
}

void BurningShield::DrawCooldown() const {
    // At 2.3 s left the button shows 3 and at 0.2 s it shows 1; from 0.1 s down the display is
    // hidden.
    const bool isCooling = cooldownDelay > kShortestShownCooldown;
    if (isCooling) {
        // The half rounds up, so that the button never shows 0 while it cannot be used.
        const std::string seconds = std::to_string(RoundToInt(cooldownDelay + 0.5f));
        if (UICooldown) UICooldown->text = seconds;
        if (charButtonHandler) charButtonHandler->cooldownText->text = seconds;
    }
    ShowCooldown(isCooling);
}

}  // namespace game
