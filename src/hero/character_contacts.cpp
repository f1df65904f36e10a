// The hero's two ground flags: trigger contacts say that the feet touch something, collisions that the body does.

#include "enemies/conditions.h"
#include "engine/physics/collider.h"
#include "hero/character.h"
#include "world/breakables/destructable.h"
#include "world/platforms/ice_trigger.h"

namespace game {

using namespace engine;

// Only a solid body, or a trigger tagged Ground, can hold the hero up, and never while play is
// suspended.
bool Character::CountsAsGround(const Collider& other) const {
    const GameObject& object = other.Owner();
    if (IsPlaySuspended() || &object == &Owner() || object.tag == "Character" || object.tag == "Item") return false;
    // A projectile or a zone that the hero passes through holds nobody up.
    if (other.IsTrigger() && object.tag != "Ground") return false;
    // A monster bears him only if it also has a Destructable.
    return object.tag != "Monster" || object.Get<Destructable>();
}

void Character::OnTriggerEnter(Collider& other) {
    if (!CountsAsGround(other)) return;
    isGrounded = true;
    CheckGround();
}

void Character::OnTriggerStay(Collider& other) {
    if (!CountsAsGround(other)) return;
    isGrounded = true;
    // Read again on each stay, so the ice flag follows the Ground trigger under him and keeps its
    // last value in the air.
    if (other.Owner().tag == "Ground") sliceEnabled = static_cast<bool>(other.Get<IceTrigger>());
}

// Clears the flag even if the feet still touch a second surface; that surface's next OnTriggerStay
// sets it again.
void Character::OnTriggerExit(Collider& other) {
    if (!CountsAsGround(other)) return;
    if (Owner().Parent()) platformExit = platformExitTime;
    isGrounded = false;
    CheckGround();
}

void Character::OnCollisionEnter(Collider& other) {
    if (!CountsAsGround(other)) return;
    if (isGrounded) {
        // The brake works on the first body contact only, so later touches do not stop a run.
        if (!isColliderGrounded) StopHorizontally();
        isColliderGrounded = true;
        if (!isDead && !isMoving() && velocity().y <= 0 && !activeSpell) Pose(CharacterState::Idle, "Idle");
    }
    CheckGround();
}

void Character::OnCollisionStay(Collider& other) {
    if (CountsAsGround(other)) isColliderGrounded = true;
}

void Character::OnCollisionExit(Collider& other) {
    if (!CountsAsGround(other)) return;
    if (Owner().Parent()) {
        platformExit = platformExitTime;
    } else if (!isGrounded && !activeSpell) {
        if (velocity().y > 0) {
            Pose(CharacterState::Jump, "Jump");
        } else {
            PoseFalling();
        }
    }
    // Jump leaves jumpPressed above 0, so the late-jump window opens for a hero who walked off an
    // edge.
    if (jumpPressed <= 0) {
        jumpPressed = 0;
        phantomJump = phantomJumpTime;
    }
    // Must be cleared before CheckGround, which asks grounded() and would still take him for
    // standing.
    isColliderGrounded = false;
    CheckGround();
}

}  // namespace game
