/*
 * Flies a trigger along its `Direction` and damages the units it meets, sparing its `Parent`; a
 * unit also takes damage when the hero touches it.
 */
#include "world/hazards/moving_trigger.h"

#include "enemies/conditions.h"
#include "engine/render/sprite.h"
#include "world/hero_contact.h"
#include "world/switching.h"

namespace game {
using namespace engine;
namespace {

constexpr float kFlightSpeed = 10;

}  // namespace

DESCRIBE(Unit, METHODS(ReceiveDamage, Die));

void Unit::OnTriggerEnter(Collider& other) {
    if (HeroOf(other)) ReceiveDamage();
}

// The colour's name begins with a Cyrillic letter.
DESCRIBE(bezdna2, FIELDS(bezdna, Parent, Direction), PROPERTY(Сolor, Tint, SetTint));

Color bezdna2::Tint() const {
    // White stands in when there is no sprite to ask.
    return FirstSprite() ? FirstSprite()->color : kWhite;
}

void bezdna2::SetTint(Color color) {
    if (const auto sprite = FirstSprite()) sprite->color = color;
}

void bezdna2::OnStart() {
    Deactivate(bezdna);
}

void bezdna2::OnPhysicsStep() {
    if (const auto sprite = FirstSprite()) sprite->flipX = Direction.x < 0;
    // The target is one `Direction` ahead, so a step never exceeds that vector's length and a zero
    // vector stays put. Otherwise the speed is 10 a second, whatever the length.
    SetPosition(MoveTowards(Position(), Position() + Direction, kFlightSpeed * Time::Delta()));
}

void bezdna2::OnTriggerEnter(Collider& other) {
    // A spared parent still falls through to the ground test below.
    if (const auto unit = other.Get<Unit>(); unit && Parent != &other.Owner()) {
        unit->ReceiveDamage();
        Deactivate(bezdna);
    } else if (other.Owner().tag == kGroundTag) {
        Deactivate(bezdna);
    }
}

Ref<Sprite> bezdna2::FirstSprite() const {
    return Owner().GetInChildren<Sprite>();
}

}  // namespace game
