/*
 * Runs a kick as two delayed calls, the sound at half of punchDelay and the landing at its end.
 * Energy is taken at the landing, whether or not anybody is there to be hit. The sound and the
 * kick look for enemies separately, so one may find somebody where the other does not.
 */
#include "hero/spells/sivi/sivi_punch.h"

#include "enemies/enemy.h"
#include "enemies/projectiles/targeted_bullet.h"
#include "engine/physics/physics.h"
#include "hero/character_ability.h"
#include "hero/spells/sivi/light_sword.h"

namespace game {

using namespace engine;

DESCRIBE(SiviPunch, BASE(TimedSpell), FIELDS(attackTime, punchDelay, cooldown, stunTime, punchBullet, hitEffect),
         METHODS(LateSoundPunch, LatePunch));

namespace {

constexpr float kReach = 1;
constexpr float kForce = 12;
/// The sound of a hit starts ahead of the landing, so it goes by who is about to be kicked.
constexpr float kSoundReach = 2;
constexpr float kSwishStart = 0.5f;
constexpr Vec2 kSwordOffset{0, 1.5f};

}  // namespace

void SiviPunch::TriggerOn() {
    if (!CanCast(energyUsage) || !owner->grounded()) return;
    // Both times run from the start of the kick. With a length of 1 and a cooldown of 0.5, the
    // cooldown is over before the kick is, and adds no wait.
    Begin(attackTime, cooldown);
    Pose(Character::CharacterState::SpellID7, "Pinok");
    CallAfter("LatePunch", punchDelay);
    CallAfter("LateSoundPunch", punchDelay / 2);
}

void SiviPunch::LateSoundPunch() {
    owner->SetSound(Character::kBodySounds, "PunchMiss", false, kSwishStart);
    // The layer is changed for this one ray and has to be restored right after it, so nothing may
    // return in between.
    owner->NonShotLayer();
    const Hit hit = Physics::Raycast(Position(), owner->Facing(), kSoundReach);
    owner->ShotLayer();
    if (hit && hit.collider->Owner().tag == "Monster" && hit.collider->Get<Enemy>()) Play("PunchAttack");
}

void SiviPunch::LatePunch() {
    owner->CutEnergy(energyUsage);
    // Summoned ahead of the loop, so the sword does not depend on the kick reaching anyone.
    if (CharacterAbility::IsEnabled()) SummonSword();
    for (const Ref<Enemy>& enemy : Enemy::GetAtPoint(HitPoint(), kReach)) {
        KnockUp(*enemy, static_cast<float>(stunTime), kForce);
        hitEffect.CreateAt(enemy->Position());
    }
}

// Changes the projectile that the new sword carries, which is still waiting for its release. The
// ability's value is added to the damage it already has, and mastery also makes it stun and clears
// oneShot.
void SiviPunch::SummonSword() const {
    TargetedBullet& sword = *punchBullet.CreateAt(owner->Position() + kSwordOffset)->lightSword;
    sword.damage += CharacterAbility::GetAbilityValue(AbilityType::Sivi_Enchantress);
    if (!CharacterAbility::IsMastered(AbilityType::Sivi_Enchantress)) return;
    sword.stunAddition = true;
    sword.oneShot = false;
}

}  // namespace game
