/*
 * A zone that fades in and then hurts the hero at intervals. OverlapMask components each test a
 * circle every physics step and store the result; ObjectDPT reads those flags, so it needs no
 * trigger of its own. While at least one mask is overlapped it can slow him, and it hits whenever
 * its countdown has run out.
 */
#include "world/hazards/damage_zone.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "foundation/sound/mixer.h"
#include "hero/character.h"

namespace game {
using namespace engine;
namespace {

constexpr Vec2 kProbeCentre{0, 0.5f};
constexpr float kProbeRadius = 0.85f;

}  // namespace

DESCRIBE(OverlapMask, FIELDS(layerMask), STATE(overlap));

void OverlapMask::OnPhysicsStep() {
    overlap = static_cast<bool>(Physics::OverlapCircle(Position() + kProbeCentre, kProbeRadius, layerMask));
}

DESCRIBE(ObjectDPT,
         FIELDS(damage, multiply, damageTime, image, timeToAwake, useSlow, slowTime, masks, soundSource, soundDamage),
         STATE(damageDelay, delayToAwake));

void ObjectDPT::OnPhysicsStep() {
    const Ref<Character> hero = Character::activeCharacter;
    if (!hero) return;
    // With a `timeToAwake` of 0 the fade is skipped, and so is its division.
    if (delayToAwake < timeToAwake) return FadeIn();

    // Counts down outside the zone too, so the first contact after a long gap hurts at once.
    damageDelay -= Time::Delta();
    if (!FeelsHero()) return;
    // Renewed on every step of contact, not just on those that hurt.
    if (useSlow) hero->SetSlow(slowTime);
    if (damageDelay >= 0) return;
    PlayHit();
    hero->CutHealth(damage * multiply, true);
    damageDelay = damageTime;
}

void ObjectDPT::FadeIn() {
    // Opacity follows the share of the wait that has passed: 0.5 of 2 seconds gives 0.25.
    if (image) image->color = image->color.WithAlpha(delayToAwake / timeToAwake);
    delayToAwake += Time::Delta();
}

bool ObjectDPT::FeelsHero() const {
    // Empty entries are skipped, and with no masks at all the zone never acts.
    return std::ranges::any_of(masks, [](const Ref<OverlapMask>& mask) { return mask && mask->overlap; });
}

void ObjectDPT::PlayHit() const {
    if (!soundSource || !soundDamage || !TotalSound::sound) return;
    soundSource->PlayOnce(soundDamage, TotalSound::sound->_volumeEffects);
}

}  // namespace game
