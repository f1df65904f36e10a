/*
 * Turns input and contacts into the hero's speed, gravity and air poses. RunSide and Jump write
 * the body's velocity, grounded() combines both contact flags with the vertical speed, and
 * CheckGround caps the fall and picks the pose. On ice, RunSide also gathers momentum in sliceIce
 * and lastVector, which SlideOnIce turns into extra movement and which can make Jump slip.
 * ChooseGravity sets isFalling, the glide flag that PoseFalling and the Follower read.
 */
#include "enemies/conditions.h"
#include "engine/physics/physics.h"
#include "foundation/input/input_manager.h"
#include "foundation/smart_math.h"
#include "hero/character.h"
#include "hero/follower.h"
#include "hero/spells/char_spell.h"
#include "world/effects/effect_manager.h"
#include "world/platforms/walkable_platform.h"

namespace game {

using namespace engine;

namespace {

constexpr float kGlideGravity = 0.1f;
/// Presses a hero who stands still to a platform that drops away under him.
constexpr float kPlatformGravity = 100;

/// Faster than this up or down, the hero is not standing.
constexpr float kStandingSpeed = 0.5f;
/// Slower than this up or down, he keeps the pose he has.
constexpr float kAirPoseSpeed = 1;
constexpr float kFallPoseDelay = 0.1f;
constexpr float kLevelSpeed = 0.1f;
constexpr float kWalkingSpeed = 0.01f;
constexpr float kSlowDivisor = 2;

/// For this long after a jump, leaving a surface opens no window for a late one.
constexpr float kJumpMemory = 1;
constexpr Vec2 kJumpEffectOffset{0, 0.75f};
constexpr float kJumpEffectTime = 0.5f;

constexpr float kFirstIceShare = 0.2f;
// Added per call of RunSide and not scaled by time, whereas the loss after a turn is.
constexpr float kIceGainPerFrame = 0.05f;
constexpr float kFullSlideShare = 0.5f;
constexpr float kSlipStun = 1;

constexpr Vec2 kChest{0, 1.25f};
constexpr float kWallReach = 0.8f;
constexpr float kLowestBorder = -60;
constexpr float kHighestBorder = 43;

}  // namespace

Vec2 Character::velocity() const {
    return physics->Velocity();
}

// Needs both contact flags and little vertical speed, so a hero who still touches the floor but
// rises at 0.6 is in the air. A true answer also stores his position in lastCharacterGround.
bool Character::grounded() {
    if (!isColliderGrounded || !isGrounded || std::abs(velocity().y) >= kStandingSpeed) return false;
    lastCharacterGround = Position();
    return true;
}

void Character::ChooseGravity() {
    // A companion that has a target is busy with its attack and cannot carry him.
    const bool canBeCarried = Follower::main && !Follower::main->target;
    const bool asksToGlide = UIInputManager::GetVertical() != 0 || UIInputManager::GetKeyDown(KeyCodeID::Jump);
    isFalling = canBeCarried && asksToGlide && velocity().y < 0;

    const bool restsOnPlatform = Owner().Parent() && !isMoving();
    // The platform's grip outranks the glide, and it lets go as soon as he moves.
    physics->gravityScale = restsOnPlatform ? kPlatformGravity : isFalling ? kGlideGravity : kUsualGravity;
}

void Character::StopHorizontally() {
    physics->SetVelocity({0, velocity().y});
}

// In the air the vertical speed is kept, so stopping does not interrupt a fall.
void Character::Halt() {
    physics->SetVelocity({0, grounded() ? 0 : velocity().y});
}

void Character::Stand() {
    if (grounded() && MovesFreely()) WriteState(CharacterState::Idle);
    // A spell cast in the air keeps its momentum; on the ground he stops even during a spell.
    if (grounded() || !activeSpell) Halt();
}

void Character::Run() {
    RunSide(Owner().Right() * horizontal);
}

void Character::RunSide(Vec2 direction) {
    // The event may end the spell, which is why activeSpell is tested afresh further down.
    if (activeSpell) activeSpell->CheckEvent(SpellEvent::Run);
    Flip(direction.x < 0);
    // Tested after Flip, so a frozen hero can still turn round.
    if (fullWalkFreezeTime > 0) return;
    if (sliceEnabled) GatherIceMomentum(direction);

    const float control = std::abs(velocity().y) > kLevelSpeed ? kAirControl : 1;
    // With a speed of 8 and a divisor of 2 he runs at 4 on level ground; in the air that is
    // multiplied by kAirControl as well.
    physics->SetVelocity({speed * direction.x / SpeedDivisor() * control, velocity().y});

    if (!grounded() || activeSpell) return;
    if (std::abs(velocity().x) > kWalkingSpeed) {
        Pose(CharacterState::Run, "Walk");
    } else {
        Pose(CharacterState::Idle, "Idle");
    }
}

// Immortality cancels every slowdown, and slowRate outranks smoothRate. A smoothRate of 0 or less
// is passed over, so the result can be divided by.
float Character::SpeedDivisor() const {
    if (isImmortal()) return 1;
    if (slowRate > 0) return kSlowDivisor;
    return timeSmooth > 0 && smoothRate > 0 ? smoothRate : 1;
}

void Character::GatherIceMomentum(Vec2 direction) {
    if (sliceIce < 0) {
        lastVector = direction;
        sliceIce = sliceMax * kFirstIceShare;
    }
    // With a sliceMax of 1, the first call starts at 0.2 and leaves 0.25, and later calls in the
    // same direction add 0.05 up to 1. After a turn the old momentum drains first, and the new
    // direction is taken over once it is below 0.
    sliceIce = direction == lastVector ? std::min(sliceIce + kIceGainPerFrame, sliceMax) : sliceIce - Time::Delta();
}

void Character::SlideOnIce() {
    if (!sliceEnabled || sliceIce <= 0 || !grounded()) return;
    const float momentum = SmartMath::Percent(sliceMax, sliceIce) / 100;
    // Moves the object itself, because RunSide and Halt overwrite the body's horizontal velocity;
    // so the slide goes on after he stops running.
    Owner().Translate(lastVector * (speed * Time::Delta() * momentum * kFullSlideShare));
}

void Character::Jump() {
    if (jumpLatent > 0) return;
    enterJump = false;
    // Restarted before the jump is known to be possible, so a refused try also has to wait out
    // jumpTheshold.
    jumpLatent = jumpTheshold;
    if ((!grounded() && phantomJump <= 0) || health < 1) return;

    isFalling = false;
    // Closes the late-jump window, so that it grants one jump and not a second in mid-air.
    phantomJump = 0;
    if (activeSpell) activeSpell->CheckEvent(SpellEvent::Jump);
    if (SlipsOnIce()) return;

    LeavePlatform();
    jumpPressed = kJumpMemory;
    physics->SetVelocity(Owner().Up() * jumpForce);
    EffectManager::GetEffect("JumpDovan").CreateAt(Position() + kJumpEffectOffset)->Destroy(kJumpEffectTime);
    CheckGround();
}

bool Character::SlipsOnIce() {
    // At a chance of 30 a roll of 29 slips and a roll of 30 does not. The roll is made only when
    // there is momentum on ice.
    if (!sliceEnabled || sliceIce <= 0 || iceJumpChance <= static_cast<float>(SmartMath::GetRandom(0, 100)))
        return false;
    SetStun(kSlipStun);
    // The one clip that SetAnimation still plays for a stunned hero.
    SetAnimation("Die");
    return true;
}

void Character::LeavePlatform() {
    const Ref<GameObject> carrier = Owner().Parent();
    if (!carrier) return;
    Owner().SetParent(nullptr);
    // The platform's grip would otherwise last into the next physics step, and swallow the jump.
    physics->gravityScale = kUsualGravity;

    const Ref<WalkablePlatform> platform = carrier->Get<WalkablePlatform>();
    if (!platform) return;
    // Read before Flush, so that nothing Flush does to the platform can change the answer.
    const bool wasRising = platform->IsMovingUp();
    platform->Flush();
    if (wasRising) platform->FlushJump();
}

void Character::CheckGround() {
    // The two timers below stand still while play is suspended or a spell other than ZorunUltimate
    // holds him.
    if (IsPlaySuspended() || !MovesFreely()) return;
    enterFalling -= Time::Delta();
    platformExit -= Time::Delta();
    // With a limit of -20, a fall at -25 is set back to -20.
    if (velocity().y < fallVelocityLimit) physics->SetVelocity({velocity().x, fallVelocityLimit});

    if (Owner().Parent() || platformExit > 0 || grounded() || std::abs(velocity().y) <= kAirPoseSpeed) return;
    if (velocity().y > 0) {
        WriteState(CharacterState::Jump);
    } else if (!enterJump && phantomJump < 0) {
        // The start of a fall arms a short delay instead of changing the pose at once. enterJump
        // marks it as armed until the next Jump, and later calls pose him when the delay has run
        // out.
        enterFalling = kFallPoseDelay;
        enterJump = true;
    } else if (enterFalling < 0) {
        PoseFalling();
    }
}

void Character::PoseFalling() {
    if (isFalling) {
        Pose(CharacterState::Jump, "Jump");
    } else {
        Pose(CharacterState::Fall, "Fall");
    }
}

bool Character::CheckWall(Vec2 direction) {
    // The ray starts at his own chest, so he leaves the layer that rays hit until it has been
    // cast.
    NonShotLayer();
    const Hit hit = Physics::Raycast(Position() + kChest, direction + kDown, kWallReach);
    ShotLayer();
    return hit && hit.collider->Owner().tag == "Ground";
}

// The limits themselves are still inside: -60 and 43 answer false.
bool Character::CheckBorders() const {
    return Position().y < kLowestBorder || Position().y > kHighestBorder;
}

}  // namespace game
