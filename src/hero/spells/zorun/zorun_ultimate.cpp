/*
 * Casting starts a countdown on `attackDelay`, and while it runs the physics steps burn the
 * enemies around the owner in pulses. `TriggerOn` shows the first aura and schedules `LatePunch`,
 * which shows the second and takes the energy. `OnPhysicsStep` hides both auras once the countdown
 * is below zero.
 */
#include "hero/spells/zorun/zorun_ultimate.h"

#include "enemies/enemy.h"
#include "hero/character.h"
#include "hero/character_ability.h"

namespace game {

using namespace engine;

DESCRIBE(ZorunUltimate, BASE(CharSpell),
         FIELDS(attackTime, radius, damage, damageTime, damageAura, damageAura2, damageEffect),
         STATE(attackDelay, fillerCounter), METHODS(LatePunch));

namespace {

constexpr float kPaymentDelay = 0.5f;
constexpr Vec2 kCenterOffset{0, 2.0f / 3};
constexpr Vec2 kBurnOffset{0, -0.85f};
constexpr float kDragonStun = 0.1f;

}  // namespace

void ZorunUltimate::TriggerOn() {
    if (attackDelay > 0 || owner->energy < energyUsage) return;
    owner->CallBackSpell(this);
    attackDelay = attackTime;
    damageAura->SetActive(true);
    CallAfter("LatePunch", kPaymentDelay);
}

void ZorunUltimate::LatePunch() {
    damageAura2->SetActive(true);
    owner->CutEnergy(energyUsage);
}

void ZorunUltimate::OnPhysicsStep() {
    attackDelay -= Time::Delta();
    if (attackDelay < 0) {
        damageAura->SetActive(false);
        damageAura2->SetActive(false);
        return;
    }
    // This counts only while the aura burns. It starts at 0, so the very first pulse comes on the
    // first step of the cast.
    damageDelay -= Time::Delta();
    if (damageDelay <= 0) Pulse();
}

void ZorunUltimate::Pulse() {
    damageDelay = damageTime;
    ++fillerCounter;

    const std::vector<Ref<Enemy>> victims = Enemy::GetAtPoint(owner->Position() + kCenterOffset, radius);
    for (const Ref<Enemy>& enemy : victims) Burn(*enemy);
    // One sound for the pulse, however many enemies it hit.
    if (!victims.empty()) owner->SetSound(Character::kBodySounds, "FireDamage", false, 0);
}

void ZorunUltimate::Burn(Enemy& enemy) const {
    // The counter runs on across casts, and every second pulse stuns: after a cast of 9 pulses,
    // the next cast opens with pulse 10, which does.
    if (fillerCounter % 2 == 0 && CharacterAbility::IsMastered(AbilityType::Zorun_Dragon)) {
        enemy.TakeStun(kDragonStun, Position(), 0);
    }
    enemy.TakeDamage(
        CharacterAbility::ModifyByAbilityValueAsInt(AbilityType::Zorun_Dragon, static_cast<float>(damage)));

    const float side = enemy.Position().x > owner->Position().x ? 1 : -1;
    damageEffect.CreateAt(enemy.Position() + kBurnOffset)->SetLocalScale({side, 1});
}

}  // namespace game
