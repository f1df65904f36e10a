/*
 * Runs a chain of melee blows as a set of countdowns, and supplies the shared steps of a hit.
 * TriggerOn picks the blow and calls StartBlow, which is to go through Swing; Swing sets the pose,
 * schedules the hit by name and starts attackDelay. When that runs out, the physics step asks the
 * hero to end the spell. A scheduled hit calls Reach first, to pay and collect victims, and
 * FinishHit afterwards.
 */
#include "hero/spells/combo_spell.h"

#include "enemies/enemy.h"
#include "hero/character_ability.h"
#include "world/breakables/destructable.h"

namespace game {

using namespace engine;

DESCRIBE(ComboSpell, BASE(CharSpell), FIELDS(skipTime, cooldown), STATE(fireCount, triggered));

namespace {

constexpr int kChainLength = 3;
constexpr int kBreakableDamage = 1;
constexpr float kHitSoundStart = 0.3f;
constexpr float kMissSoundStart = 0.5f;
/// A blow ends in a physics step, which runs before the frame's delayed calls: a hit due in the last frame or
/// two of its blow would be cancelled before it landed.
constexpr float kHitLeadOverEnd = 2 * Time::kPhysicsStep;

}  // namespace

void ComboSpell::TriggerOn() {
    // Energy is only checked here; Reach takes it when the hit lands, so a blow broken off before
    // that costs nothing.
    if (triggered || attackDelay > 0 || cooldownDelay > 0 || !owner->grounded() || owner->energy < energyUsage) return;
    owner->CallBackSpell(this);
    triggered = true;
    cooldownDelay = cooldown;

    if (skipDelay <= 0) fireCount = 0;
    skipDelay = skipTime;
    // The count goes 1, 2, 3 and back to 1. With the default skipTime of 1 s, a second blow 0.9 s
    // after the first is number 2, while one after 1.2 s finds fireCount reset and is number 1
    // again.
    fireCount = fireCount % kChainLength + 1;
    StartBlow(fireCount);
}

// While a blow runs, attackDelay is above zero and a release is ignored; once it has run out, the
// same call cleans up.
void ComboSpell::TriggerOff() {
    if (attackDelay <= 0) BreakAll();
}

// The cooldown, skipDelay and fireCount are left alone, so a broken blow still counts in the chain
// and still has to cool down.
void ComboSpell::BreakAll() {
    triggered = false;
    attackDelay = 0;
    CancelCalls();
}

void ComboSpell::OnPhysicsStep() {
    for (float* countdown : {&skipDelay, &attackDelay, &cooldownDelay}) *countdown -= Time::Delta();
    if (triggered && attackDelay <= 0) owner->ExitSpell(this);
}

void ComboSpell::Swing(const Blow& blow) {
    owner->SetState(blow.state);
    owner->SetAnimation(blow.animation);
    CallAfter(blow.hit, HitDelay(blow));
    attackDelay = blow.length;
}

// With a physics step of 0.02 s, a blow of 0.5 s takes hits up to 0.46 s; one due at 0.5 s is
// moved there. A blow shorter than two steps lands its hit at 0.
float ComboSpell::HitDelay(const Blow& blow) const {
    const float latest = std::max(blow.length - kHitLeadOverEnd, 0.0f);
    if (blow.hitDelay <= latest) return blow.hitDelay;
    Log::Error("{}: {} is due {:.2f} s into a blow of {:.2f} s, and lands at {:.2f} s instead", Owner().name, blow.hit,
               blow.hitDelay, blow.length, latest);
    return latest;
}

// Call this once per hit: each call takes the energy and pays the reward again. A miss costs
// energy too, and breakables earn nothing.
ComboSpell::Victims ComboSpell::Reach(float enemyRadius, float breakableRadius) {
    owner->CutEnergy(energyUsage);
    const Vec2 point = HitPoint();
    const Victims victims{Enemy::GetAtPoint(point, enemyRadius), Destructable::GetAtPoint(point, breakableRadius)};
    Reward(static_cast<int>(victims.enemies.size()));
    return victims;
}

void ComboSpell::Reward(int enemyCount) {
    if (!CharacterAbility::IsEnabled()) return owner->SetEnergy(owner->energy + NORMAL_ENERGY_VALUE * enemyCount);

    const auto drain = [&](float healthPerEnemy) {
        // Each drain is truncated by itself: 0.4 health per enemy gives nothing for two enemies
        // (0.8) and 1 point for three (1.2).
        owner->SetHealth(Truncate(static_cast<float>(owner->health) + healthPerEnemy * static_cast<float>(enemyCount)));
    };
    drain(CharacterAbility::GetAbilityValue(AbilityType::Vampirism));
    if (CharacterAbility::IsBuff(SurvivalBuff::Vampirism))
        drain(CharacterAbility::GetBuffValue(SurvivalBuff::Vampirism));

    const int energyPerEnemy = CharacterAbility::ModifyByAbilityValueAsInt(AbilityType::Rage, SURVIVAL_ENERGY_VALUE);
    owner->SetEnergy(owner->energy + energyPerEnemy * enemyCount);
}

bool ComboSpell::FinishHit(const Victims& victims, const std::string& hitSound) {
    if (victims.enemies.empty() && victims.breakables.empty()) {
        owner->SetSound(Character::kBodySounds, "ComboMiss", false, kMissSoundStart);
        return false;
    }
    for (const Ref<Destructable>& breakable : victims.breakables) breakable->DamageObject(kBreakableDamage);
    owner->SetSound(Character::kBodySounds, hitSound, false, kHitSoundStart);
    return true;
}

// The ability applies first and the bonus multiplies its result, so 6 after the ability and a
// bonus of 1.5 make 9.
int ComboSpell::Empowered(int damage) {
    damage = CharacterAbility::ModifyByAbilityValueAsInt(AbilityType::Damage, static_cast<float>(damage));
    if (!CharacterAbility::IsBuff(SurvivalBuff::Damage)) return damage;
    return RoundToInt(CharacterAbility::GetBuffValue(SurvivalBuff::Damage) * static_cast<float>(damage));
}

// The check itself moves the counter, so ask once per blow and not once per enemy. When it is
// ready, the counter starts over from the ability's value.
bool ComboSpell::CountTowardsStun() {
    if (!CharacterAbility::ReduceTickAndReady(AbilityType::Stun)) return false;
    CharacterAbility::SetTick(AbilityType::Stun, Truncate(CharacterAbility::GetAbilityValue(AbilityType::Stun)));
    return true;
}

void ComboSpell::StunInPlace(Enemy& enemy) const {
    enemy.TakeStun(kStunTime, Position(), 0);
}

void ComboSpell::DealFinisher(Enemy& enemy, int damage) {
    // Stunned first, an enemy cannot answer the blow; stunned again, it stays down whatever the damage set off.
    enemy.TakeStun(kStunTime, enemy.Position());
    enemy.TakeDamagePunch(damage);
    enemy.TakeStun(kStunTime, enemy.Position());
}

}  // namespace game
