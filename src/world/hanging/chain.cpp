/*
 * Builds a hinged chain at start and takes it apart when shot. Segments are linked one below
 * another from the hook, and the cargo is hinged to the last one. A projectile that touches a
 * segment makes it call its chain, which removes that segment and tells the cargo to drop its
 * load. The saw is separate: it hits the hero on touch and then waits out a cooldown.
 */
#include "world/hanging/chain.h"

#include <fmt/core.h>

#include "enemies/conditions.h"
#include "enemies/projectiles/abstract_bullet.h"
#include "engine/physics/hinge.h"
#include "world/hero_contact.h"

namespace game {
using namespace engine;
namespace {

constexpr float kSegmentLength = 0.32f;
constexpr float kRigLingers = 1;

constexpr float kSawCooldown = 1.5f;
constexpr Vec2 kSawLift{0, 0.5f};
constexpr float kSawPushScale = 10;

}  // namespace

DESCRIBE(ChainHook, STATE(parentChain), METHODS(DestroyChain));

void ChainHook::DestroyChain() {
    if (parentChain) parentChain->DestroyChain(this);
}

void ChainHook::OnTriggerEnter(Collider& other) {
    if (other.Get<AbstractBullet>()) DestroyChain();
}

DESCRIBE(Cargo, FIELDS(distanceFromEnd, cargoBay, lateDestroy), METHODS(OnChainDestroy, LateDestroy));

void Cargo::ConnectAtLastChain(Ref<Body> body) {
    const Ref<Hinge> hinge = Owner().Add<Hinge>();
    // The anchor is set by hand below, in the space of the segment's body.
    hinge->findsAnchor = false;
    hinge->connectedBody = body;
    hinge->connectedAnchor = {0, distanceFromEnd};
}

// The load is detached at once, while the rig goes a second later, so the load is no longer under
// the cargo when its parent is destroyed.
void Cargo::OnChainDestroy() {
    if (lateDestroy) CallAfter("LateDestroy", kRigLingers);
    if (cargoBay) cargoBay->DetachChildren();
}

void Cargo::LateDestroy() {
    if (const Ref<GameObject> rig = Owner().Parent()) rig->Destroy();
}

DESCRIBE(Chain, FIELDS(hook, sigment, sigments, autoCalculate, cargo), METHODS(GenerateChain));

void Chain::OnStart() {
    // Rounds down: a cargo 2 units away gives 2 / 0.32 = 6.25, so 6 segments. Under 0.32 units
    // gives 0, and then GenerateChain builds nothing and leaves the cargo unhinged.
    if (autoCalculate && cargo) sigments = Truncate(Distance(cargo->Position(), Position()) / kSegmentLength);
    GenerateChain();
}

void Chain::GenerateChain() {
    if (sigments <= 0) return;
    Ref<Body> last = hook;
    // Each segment is hinged to the one made before it, the first to the hook, so `last` ends as
    // the body that carries the cargo.
    for (int number = 1; number <= sigments; ++number) last = AddSegment(number, last);
    if (cargo) cargo->ConnectAtLastChain(last);
}

/// Every segment starts at the hook, and its hinge pulls it into place.
Ref<Body> Chain::AddSegment(int number, Ref<Body> above) {
    const Ref<ChainHook> segment = sigment.Create({.position = Position(), .parent = Owner()});
    segment->parentChain = this;
    segment->Get<Hinge>()->connectedBody = above;
    segment->Owner().name = fmt::format("Sig: {}", number);
    segment->Owner().SetLocalScale({1, 1});
    return segment->Get<Body>();
}

// Only the struck segment is destroyed here; the segments above and below it stay.
void Chain::DestroyChain(Ref<ChainHook> broken) {
    broken->Owner().Destroy();
    if (cargo) cargo->OnChainDestroy();
    Log::Info("BulletEnter!");
}

DESCRIBE(ChainWithSaw, FIELDS(pushEffector, stunTime, damage), STATE(delay));

void ChainWithSaw::OnPhysicsStep() {
    delay -= Time::Delta();
}

void ChainWithSaw::OnTriggerEnter(Collider& other) {
    const Ref<Character> hero = HeroOf(other);
    // The tag test comes on top of HeroOf, so a collider that leads to the hero but whose owner
    // lacks the tag does nothing.
    if (delay > 0 || !hero || other.Owner().tag != kHeroTag) return;
    delay = kSawCooldown;
    hero->CutHealth(damage, true);
    // The lift tilts the throw upwards. A hero 1 unit to the right at the same height is thrown
    // along (1, 0.5), about (0.89, 0.45) once normalized.
    const Vec2 away = (hero->Position() - Position() + kSawLift).Normalized();
    hero->SetStunWithPush(stunTime, away, pushEffector * kSawPushScale);
}

}  // namespace game
