#pragma once

#include "engine/core.h"

namespace game {

/// Leans whatever streams down from its object against the way the hero runs.
class RotateByHorizontal : public engine::Component {
public:
    /// Of the stream, in degrees clockwise from the right.
    float heading = kStraightDown;

private:
    static constexpr float kStraightDown = 90;

    void OnFrame() override;
};

/// Swings its object to and fro about its first angle, at an even pace.
class ImpulseEffector : public engine::Component {
public:
    /// Seconds from one side to the other.
    float timeEffector = 0;
    /// 0.1 is one degree in each physics step.
    float speedRotation = 0.1f;
    /// It is turning counter-clockwise.
    bool _leftSide = false;

    float _delayEffector = 0;

private:
    void OnCreate() override { _delayEffector = timeEffector / 2; }
    void OnPhysicsStep() override;
};

/// Eases its object back whenever it tilts further than `angleLimit` degrees to either side.
class AngleBlock : public engine::Component {
public:
    float angleLimit = 15;

private:
    void OnPhysicsStep() override;
};

/// Drifts to the right of the screen, one unit a second.
class MoveSystem : public engine::Component {
private:
    void OnFrame() override;
};

}  // namespace game
