/*
 * Opens doors by key or lever and shows the player where they matter. A Key puts its id into
 * CharKeyBag, a DoorSystem looks it up when the hero touches it, and a HandleTrigger opens its
 * door after a delay without asking for a key. All three can send a camera flight through
 * ShowTarget.
 */
#include "world/doors/doors.h"

#include "enemies/conditions.h"
#include "engine/animation/animator.h"
#include "world/cameras/camera_flights.h"
#include "world/doors/key_bag.h"
#include "world/hero_contact.h"

namespace game {
using namespace engine;
namespace {

void PlayOpen(const Component& opened) {
    // The object must carry an Animator; its absence isn't checked.
    opened.Get<Animator>()->Play("Open");
}

}  // namespace

DESCRIBE(PlacePointer, FIELDS(useHandlyCamera, targetForCamera, speed, pause), STATE(handlyCamera));

void PlacePointer::ShowTarget() {
    const Ref<Character> hero = Character::activeCharacter;
    // handlyCamera refers to the last flight, which destroys its own object in End, and that frees
    // the way for another.
    if (!useHandlyCamera || handlyCamera || !targetForCamera || !hero) return;
    handlyCamera = HandlyCamera::CreateHandly(hero->Position(), targetForCamera->Position(), speed, pause);
}

DESCRIBE(Key, BASE(PlacePointer), FIELDS(key_id));

void Key::OnTriggerEnter(Collider& other) {
    if (isTaken || other.Owner().tag != kHeroTag) return;
    isTaken = true;
    CharKeyBag::AddKey(key_id);
    ShowTarget();
    Owner().Destroy();
}

DESCRIBE(DoorSystem, BASE(PlacePointer), FIELDS(key_id, needKey), STATE(isFound, isOpen), METHODS(OpenDoor));

void DoorSystem::OpenDoor() {
    isOpen = true;
    PlayOpen(*this);
}

void DoorSystem::OnTriggerEnter(Collider& other) {
    if (isOpen || !HeroOf(other) || other.Owner().tag != kHeroTag) return;
    // The key stays in the bag, so one key opens every door with its id.
    if (needKey && CharKeyBag::HasKey(key_id)) OpenDoor();
    if (!isFound) ShowTarget();
    // Set after the first meeting even if no flight started, so later touches of a locked door try
    // the key but leave the camera alone.
    isFound = true;
}

DESCRIBE(HandleTrigger, BASE(PlacePointer), FIELDS(targetDoor, timeToOpen), STATE(isTriggered), METHODS(OpenDoor));

void HandleTrigger::OpenDoor() {
    if (targetDoor) targetDoor->OpenDoor();
}

void HandleTrigger::OnTriggerEnter(Collider& other) {
    if (isTriggered || !HeroOf(other)) return;
    isTriggered = true;
    ShowTarget();
    // Names the lever's own OpenDoor, which passes the call on if the door still exists.
    CallAfter("OpenDoor", timeToOpen);
    PlayOpen(*this);
}

DESCRIBE(openquest, METHODS(Opendor));

void openquest::Opendor() {
    PlayOpen(*this);
}

DESCRIBE(dvegeneeimage, BASE(openquest), FIELDS(Speed));

void dvegeneeimage::OnFrame() {
    Owner().SetLocalAngle(Owner().LocalAngle() + Speed * Time::Delta());
}

}  // namespace game
