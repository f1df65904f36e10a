/*
 * Runs a portal from the hero's distance. Each physics step works out whether the portal should be
 * open, moves the hum's fade towards that answer, and calls Open or Close, which start an
 * animation and its sound only if the animator isn't already in a fitting state. Touching the
 * portal and then walking away closes it, and a forced opening overrides that while its timer
 * runs.
 */
#include "world/flow/portal.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "foundation/sound/mixer.h"
#include "foundation/sound/sound_board.h"
#include "world/hero_contact.h"

namespace game {
using namespace engine;
namespace {

constexpr float kDistanceToEnable = 7;
constexpr float kDistanceToClose = 4;
constexpr float kForcedOpenTime = 2;
// Per second, so a full fade takes about 1.33 seconds.
constexpr float kHumFadeRate = 0.75f;
constexpr float kHumRange = 20;

}  // namespace

DESCRIBE(PortalManager, FIELDS(sizeAnimator, forceOpenEffect, soundBoard, audioSource, portalVolume),
         METHODS(ForceOpen, ForceOpenNonEffect, IsAnimation));

Ref<PortalManager> PortalManager::ClosestPortal(Vec2 point) {
    const auto portals = FindAll<PortalManager>();
    if (portals.empty()) return nullptr;
    return std::ranges::min(portals, {}, [point](const auto& portal) { return Distance(portal->Position(), point); });
}

// Setting the volume to full skips the hum's fade-in.
void PortalManager::ForceOpen() {
    if (!Character::activeCharacter) return;
    ForceOpenNonEffect();
    portalVolume = 1;
    AttachEffect(forceOpenEffect, *Character::activeCharacter, kUp);
}

// Plays the open state directly, so neither the opening animation nor its sound is started here.
void PortalManager::ForceOpenNonEffect() {
    if (!Character::activeCharacter) return;
    forceOpenTimer = kForcedOpenTime;
    sizeAnimator->Play("IdleOpen");
}

bool PortalManager::IsAnimation(const std::string& name) const {
    return sizeAnimator->IsPlaying(name);
}

void PortalManager::OnTriggerEnter(Collider& other) {
    if (IsActiveHero(other)) isTriggered = true;
}

void PortalManager::OnPhysicsStep() {
    const Ref<Character> hero = Character::activeCharacter;
    if (!hero) return;
    const float distance = Distance(hero->Position(), Position());
    forceOpenTimer -= Time::Delta();
    // The touch alone doesn't close it: the hero must also get more than 4 units away. Nothing
    // here clears the flag again.
    if (isTriggered && distance > kDistanceToClose) isClosed = true;

    // The first test decides whether it has ever been woken, the second whether it may still be
    // open. A forced opening lifts only the second, so a portal that was never open still needs
    // the hero within 7 units.
    const bool isOpen = (distance <= kDistanceToEnable || isSearched) && (forceOpenTimer > 0 || !isClosed);
    portalVolume = MoveTowards(portalVolume, isOpen ? 1.0f : 0.0f, kHumFadeRate * Time::Delta());
    isOpen ? Open() : Close();
    Hum(distance, hero->lockPlayer);
}

void PortalManager::Open() {
    // Set before the early return, so that a forced opening counts as well.
    isSearched = true;
    // A forced opening has asked for its own state, which the animator may not have entered yet.
    if (forceOpenTimer > 0 || IsAnimation("Open") || IsAnimation("IdleOpen")) return;
    sizeAnimator->Play("Open");
    soundBoard->PlaySoundID01();
}

void PortalManager::Close() {
    if (IsAnimation("Close") || IsAnimation("IdleClose")) return;
    sizeAnimator->Play("Close");
    soundBoard->PlaySoundID02();
}

void PortalManager::Hum(float heroDistance, bool heroIsLocked) {
    if (!TotalSound::sound) return;
    // The range is given backwards to make nearness grow as distance shrinks: 20 units gives 0, 5
    // gives 0.75 and 0 gives 1. A locked hero hears nothing.
    const float nearness = heroIsLocked ? 0 : InverseLerp(kHumRange, 0, heroDistance);
    audioSource->volume = portalVolume * nearness * TotalSound::sound->_volumeEffects;
}

}  // namespace game
