/*
 * Throws one reusable icicle upwards at intervals; it can hurt the active hero or be shot down.
 * The launcher's physics step counts `delay` down, and `Throw` brings the bullet back to the
 * launcher and arms it. A projectile that meets it while armed knocks it away and reports back
 * through `DestroyByBullet`, which lengthens the wait. `canDamage` lets one contact count for each
 * throw.
 */
#include "world/hazards/icicle.h"

#include "enemies/projectiles/abstract_bullet.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "foundation/sound/mixer.h"
#include "world/hero_contact.h"

namespace game {
using namespace engine;
namespace {

constexpr float kEarshot = 15;
constexpr int kUndrawnClips = 2;
constexpr float kPeriodsOfRest = 3;
constexpr float kKnockSpeed = 2.5f;
constexpr float kKnockTorque = -270;

}  // namespace

DESCRIBE(Icicle, FIELDS(icicleBullet, period, delay, force, pushClips, destroyClip), METHODS(DestroyByBullet));

void Icicle::DestroyByBullet() {
    if (destroyClip) TotalSound::PlayAround("DestroyIcicle", destroyClip);
    // Replaces what was left of the countdown: with a period of 2, the next throw is 6 seconds
    // away.
    delay = period * kPeriodsOfRest;
}

void Icicle::OnPhysicsStep() {
    delay -= Time::Delta();
    if (delay > 0) return;
    PlayThrow();
    delay = period;
    icicleBullet->Throw(Position(), force);
}

void Icicle::PlayThrow() const {
    // Without a hero the distance is infinite, so the throw is silent.
    if (pushClips.empty() || DistanceToHero(*this) >= kEarshot) return;
    // Five clips leave indexes 0 to 2 to draw from; with two or fewer, the first is played.
    const int drawn = static_cast<int>(pushClips.size()) - kUndrawnClips;
    TotalSound::PlayAround("PushIcicle", pushClips[drawn > 0 ? Random::Range(0, drawn) : 0]);
}

DESCRIBE(IcicleBullet, FIELDS(icicle, damage, rb, sr, destroyEffect), STATE(canDamage));

void IcicleBullet::Throw(Vec2 from, float force) {
    // The same body flies each time, so speed and spin left from the last flight must go before
    // the new impulse.
    rb->SetVelocity({});
    rb->SetAngularVelocity(0);
    SetPosition(from);
    Owner().SetLocalAngle(0);
    rb->AddImpulse(kUp * force);
    canDamage = true;
}

void IcicleBullet::OnFrame() {
    sr->flipY = rb->Velocity().y > 0;
}

void IcicleBullet::OnTriggerEnter(Collider& other) {
    if (!canDamage) return;
    if (other.Get<AbstractBullet>()) {
        KnockAwayFrom(other.Position());
    } else if (IsActiveHero(other)) {
        HeroOf(other)->CutHealth(damage, true);
        canDamage = false;
    }
}

void IcicleBullet::KnockAwayFrom(Vec2 point) {
    // The push grows with the gap between the two: 0.4 apart gives a speed of 1.
    rb->SetVelocity((Position() - point) * kKnockSpeed);
    rb->AddTorque(kKnockTorque);
    canDamage = false;
    icicle->DestroyByBullet();

    const Ref<GameObject> effect = destroyEffect.CreateAt(Position());
    if (const Ref<Animator> animator = effect ? effect->Get<Animator>() : nullptr) animator->Play("Rise");
}

}  // namespace game
