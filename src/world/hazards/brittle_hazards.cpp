/*
 * One-shot hazards built on Break, which destroys the object and reports whether this was the
 * first call, so that damage, debris and bullet kills happen once. Subclasses differ in whether
 * they test for the hero before breaking or after. FallAndDestroy stands apart, with its own flag
 * and a delayed destruction.
 */
#include "world/hazards/brittle_hazards.h"

#include <algorithm>
#include <utility>

#include "enemies/conditions.h"
#include "enemies/projectiles/targeted_bullet.h"
#include "engine/render/sprite.h"
#include "world/hero_contact.h"

namespace game {
using namespace engine;
namespace {

constexpr int kRockDamage = 10;

}  // namespace

DESCRIBE(BrittleHazard);

bool BrittleHazard::Break() {
    Owner().Destroy();
    return !std::exchange(isBroken, true);
}

DESCRIBE(Onerockdamage, BASE(BrittleHazard));

void Onerockdamage::OnTriggerEnter(Collider& other) {
    const auto hero = HeroOf(other);
    // Break comes first so that it runs for any collider; swapped, only the hero would break the
    // rock.
    if (Break() && hero) hero->CutHealth(kRockDamage, true);
}

DESCRIBE(onedamage, BASE(BrittleHazard));

void onedamage::OnTriggerEnter(Collider& other) {
    const auto hero = HeroOf(other);
    // The hero is tested first, so other things leave it whole. The damage is at most 10 and stops
    // one short of his health: 50 gives 10, 6 gives 5 and 1 gives 0.
    if (hero && Break()) hero->CutHealth(std::clamp(hero->health - 1, 0, kRockDamage), true);
}

DESCRIBE(damageroot, BASE(BrittleHazard), FIELDS(debrisEffect, damage));

void damageroot::OnTriggerEnter(Collider& other) {
    const auto hero = HeroOf(other);
    if (hero && Shatter()) hero->CutHealth(damage, true);
}

bool damageroot::Shatter() {
    if (!Break()) return false;
    debrisEffect.CreateAt(Position());
    return true;
}

DESCRIBE(onedamagestone, BASE(damageroot));

void onedamagestone::OnTriggerEnter(Collider& other) {
    const auto bullet = other.Get<TargetedBullet>();
    // Anything but a targeted bullet gets the base behaviour, so the hero is still hurt.
    if (!bullet) return damageroot::OnTriggerEnter(other);
    if (Shatter()) bullet->KillBullet();
}

DESCRIBE(FallAndDestroy, FIELDS(sr, destoyedSprite, baggage, fallEffect, timeToDestroy));

void FallAndDestroy::OnCollisionEnter(Collider& other) {
    // The tag is tested first, so that bumping into something else doesn't use up the landing.
    if (other.Owner().tag != kGroundTag || std::exchange(hasLanded, true)) return;
    if (baggage) {
        baggage->SetActive(true);
        // Unparents the baggage, and any other children, so that they outlast this object.
        Owner().DetachChildren();
    }
    if (sr) sr->picture = destoyedSprite;
    fallEffect.CreateAt(Position());
    Owner().Destroy(timeToDestroy);
}

}  // namespace game
