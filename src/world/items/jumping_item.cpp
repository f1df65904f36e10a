/*
 * Tosses a dropped pickup in a bouncing wrapper and cleans the wrapper up when the pickup is gone.
 * The start gives the impulse, and each physics step keeps the pickup centred and checks whether
 * it is still there. A kill zone sends the wrapper back above the hero, either by collision or
 * through `Hide`.
 */
#include "world/items/jumping_item.h"

#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "world/hero_contact.h"
#include "world/water/kill_zone.h"

namespace game {
using namespace engine;
namespace {

constexpr Vec2 kReturnOffset{0, 3.5f};
constexpr int kSideDraw = 25;

void MakeOpaque(const GameObject& object) {
    if (const auto sprite = object.Get<Sprite>()) sprite->color.a = 1;
}

}  // namespace

DESCRIBE(JumpingItem, FIELDS(rb, yPulse, xRange, xRandom, multiply));

void JumpingItem::OnStart() {
    // Drops share this layer, and must not knock each other about.
    Physics::IgnoreLayerCollision(kIgnoreRaysLayer, kIgnoreRaysLayer);
    IgnoreHero();
    // The whole-number draw runs from -25 to 24, so both sides are equally likely.
    const float side = Random::Range(-kSideDraw, kSideDraw) < 0 ? -xRange : xRange;
    // By default the sideways part is 0.75 to 2.55 and the upward part 6.
    rb->AddImpulse(Vec2(side + Random::Range(-xRandom, xRandom), yPulse) * multiply);
    Show();
}

void JumpingItem::IgnoreHero() const {
    if (!Character::activeCharacter) return;
    for (const auto& part : Character::activeCharacter->Owner().GetAll<Collider>()) {
        Physics::IgnoreCollision(*Get<Collider>(), *part);
    }
}

void JumpingItem::OnPhysicsStep() {
    delay -= Time::Delta();
    // A child that moved on its own would drift away from the body that bounces.
    for (GameObject* child : Owner().Children()) child->SetLocalPosition({});
    // A pickup destroys its own object when taken, which leaves the wrapper empty.
    if (IsEmpty()) Owner().Destroy();
}

void JumpingItem::OnCollisionEnter(Collider& other) {
    if (delay > 0) return;
    if (other.Get<Diechar>() || other.Get<DieInWater>()) {
        ReturnToHero();
    } else if (IsActiveHero(other)) {
        // Freed first, so that the pickup outlives its wrapper.
        Owner().DetachChildren();
        Owner().Destroy();
    }
}

void JumpingItem::Show() {
    if (IsEmpty()) return;
    callForHide = false;
    const GameObject& pickup = *Owner().Children().front();
    MakeOpaque(pickup);
    if (!pickup.Children().empty()) MakeOpaque(*pickup.Children().front());
}

void JumpingItem::Hide() {
    if (callForHide || IsEmpty()) return;
    // Repeated calls do nothing until `Show` clears this.
    callForHide = true;
    ReturnToHero();
}

void JumpingItem::ReturnToHero() {
    if (!Character::activeCharacter) return;
    SetPosition(Character::activeCharacter->Position() + kReturnOffset);
    // Otherwise it would carry its falling speed into the new place.
    rb->SetVelocity({});
}

}  // namespace game
