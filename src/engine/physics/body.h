#pragma once

#include "engine/core/component.h"

namespace engine {

namespace physics {
class Rigid;
class Simulation;
}  // namespace physics

enum class BodyType {
    Dynamic,    ///< Falls, is pushed and collides.
    Kinematic,  ///< Moves by its velocity alone, and pushes dynamic bodies aside.
    Static,     ///< Has no velocity.
};

/// Lets physics move its object, together with the colliders on it and below it.
///
/// A body of any type can also be moved by position, its own or a parent's, and keeps its velocity when it is.
class Body final : public Component {
public:
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    /// No body ever skips through static or kinematic things. This one does not skip through dynamic ones either.
    bool isContinuous = false;

    BodyType Type() const { return type; }
    /// Turning static drops the velocity and the pushes of this step.
    void SetType(BodyType value);

    /// A body that is not simulated stands still, and nothing touches or sees its colliders, except for triggers on
    /// objects below it.
    bool IsSimulated() const { return simulated; }
    void SetSimulated(bool value);

    /// A static body refuses a velocity.
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value);
    /// Degrees a second, counter-clockwise.
    float AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(float value);

    // Pushes work on dynamic bodies only, and less the more mass there is.

    /// Acts throughout the next physics step.
    void AddForce(Vec2 force);
    void AddTorque(float torque);
    /// Changes the velocity at once.
    void AddImpulse(Vec2 impulse);
    /// Changes the angular velocity as the next physics step begins.
    void AddAngularImpulse(float impulse);

private:
    friend class physics::Rigid;
    friend class physics::Simulation;

    struct Pushes {
        Vec2 force;
        float torque = 0;
        float angularImpulse = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    float SafeMass() const;
    void NotifyColliders();

    BodyType type = BodyType::Dynamic;
    bool simulated = true;
    Vec2 velocity;
    float angularVelocity = 0;
    Pushes pushes;
    /// Its double while it is enabled. Kept here, the simulation finds it without a search through every body.
    physics::Rigid* rigid = nullptr;
};

}  // namespace engine
