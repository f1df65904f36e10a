/*
 * Moves or turns scenery a little at a time, scaled by the elapsed time except for the swing,
 * which turns by a fixed angle in each physics step.
 */
#include "world/scenery/motion.h"

#include <cmath>

#include "enemies/conditions.h"
#include "hero/character.h"

namespace game {
using namespace engine;
namespace {

constexpr float kLean = 20;
constexpr float kEasing = 10;
constexpr float kFastestSwing = 10;

}  // namespace

DESCRIBE(RotateByHorizontal, STATE(heading));

void RotateByHorizontal::OnFrame() {
    const Ref<Character> hero = Character::activeCharacter;
    if (!hero) return;
    const float lean = hero->isMoving() ? kLean * hero->Facing().x : 0;
    heading = Lerp(heading, kStraightDown + lean, kEasing * Time::Delta());
    // The heading counts clockwise and the local angle counter-clockwise, hence the subtraction.
    // While the hero runs with Facing().x at 1, the heading eases to 110 and the angle to -20.
    Owner().SetLocalAngle(kStraightDown - heading);
}

DESCRIBE(ImpulseEffector, FIELDS(timeEffector, speedRotation, _leftSide), STATE(_delayEffector));

void ImpulseEffector::OnPhysicsStep() {
    if (IsPlaySuspended()) return;
    _delayEffector -= Time::Delta();
    const float turn = kFastestSwing * Clamp01(speedRotation);
    Owner().SetLocalAngle(Owner().LocalAngle() + (_leftSide ? turn : -turn));
    // OnCreate sets the first countdown to half of timeEffector, so later swings cross the first
    // angle instead of starting from it.
    if (_delayEffector >= 0) return;
    _delayEffector = timeEffector;
    _leftSide = !_leftSide;
}

DESCRIBE(AngleBlock, FIELDS(angleLimit));

void AngleBlock::OnPhysicsStep() {
    const float tilt = SignedAngle(Owner().LocalAngle());
    if (std::abs(tilt) < angleLimit) return;
    // The limit takes the tilt's sign: with a limit of 15, a tilt of -20 eases towards -15.
    Owner().SetLocalAngle(Lerp(tilt, std::copysign(angleLimit, tilt), kEasing * Time::Delta()));
}

DESCRIBE(MoveSystem);

void MoveSystem::OnFrame() {
    // Cameras never turn, so the screen's right is the world's.
    SetPosition(Position() + kRight * Time::Delta());
}

}  // namespace game
