/*
 * Gives the rest of the hero's code its access to his sprite, animator, layer and camera. The
 * animator's state number and its clip are set separately, and Pose sets both. Death and stun
 * limit what these setters let through, each in its own way.
 */
#include "enemies/enemy.h"
#include "engine/animation/animator.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "foundation/input/input_manager.h"
#include "hero/character.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 kBackgroundLead{90, 0};

}  // namespace

void Character::LockPlayer(bool lockIt) {
    lockPlayer = lockIt;
    Enemy::PauseEnemyAction(lockIt);
    // Unlocking only clears the flag and releases the enemies; input, speed and pose are touched
    // when the lock begins.
    if (!lockIt) return;
    UIInputManager::FlushInputs();
    StopHorizontally();
    SetState(CharacterState::Idle);
}

void Character::HidePlayer(bool hideIt) {
    graphics->SetActive(!hideIt);
}

void Character::ToggleHide() {
    HidePlayer(sprite->Owner().IsActive());
}

void Character::Flip(bool flip) {
    sprite->flipX = flip;
}

// The unflipped sprite looks right, which is why RunSide flips it for a negative x.
bool Character::facedRight() const {
    return !sprite->flipX;
}

Vec2 Character::cameraPos() const {
    return (tempCamera ? tempCamera : characterCamera)->Position();
}

Vec2 Character::startPos() const {
    // A temporary camera at x 100 gives 10; without one the stored start is shifted by the same
    // 90.
    return (tempCamera ? tempCamera->Position() : startPosition) - kBackgroundLead;
}

Character::CharacterState Character::characterState() const {
    return static_cast<CharacterState>(animator->State());
}

// Heeds death but not a stun, unlike WriteState.
void Character::SetState(CharacterState state) {
    if (!isDead) animator->SetState(static_cast<int>(state));
}

void Character::SetAnimation(const std::string& name) {
    if (name == "Die" || !(isDead || isStunned())) animator->Play(name);
}

bool Character::IsAnimation(std::string_view name) const {
    return animator->IsPlaying(name);
}

void Character::Pose(CharacterState state, const std::string& animation) {
    WriteState(state);
    // Callers such as RunSide ask for the same pose repeatedly, and a clip that is already playing
    // is left to run.
    if (!IsAnimation(animation)) SetAnimation(animation);
}

void Character::WriteState(CharacterState state) {
    // Contacts go on while the hero lies dead or stunned, and must not stand him up again.
    const bool isDown = isDead || (stunTime > 0 && !lockPlayer);
    // With stun time left, a request for Idle writes Death, unless the player is locked; a dead
    // hero gets Death either way.
    animator->SetState(static_cast<int>(isDown ? CharacterState::Death : state));
}

void Character::NonShotLayer() {
    Owner().SetLayer(kIgnoreRaysLayer);
}

void Character::ShotLayer() {
    Owner().SetLayer(kLayer);
}

void Character::DeleteObject(Ref<GameObject> obj) {
    if (obj) obj->Destroy();
}

}  // namespace game
