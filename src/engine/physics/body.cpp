/*
 * Keeps a body's velocity and pushes in line with its type, and has it take part in the simulation
 * while it is enabled. Forces, torques and angular impulses pile up in `pushes`, while a linear
 * impulse goes straight into the velocity. Whatever may change how colliders see the body is
 * passed on to those in its object's tree.
 */
#include "engine/physics/body.h"

#include "engine/core/describe.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/internal/space.h"

namespace engine {

DESCRIBE_ENUM(BodyType, Dynamic, Kinematic, Static);
DESCRIBE(Body, ORDER(-100), FIELDS(mass, gravityScale, drag, angularDrag, freezeRotation, isContinuous),
         PROPERTY(type, Type, SetType), PROPERTY(simulated, IsSimulated, SetSimulated),
         PROPERTY(velocity, Velocity, SetVelocity), PROPERTY(angularVelocity, AngularVelocity, SetAngularVelocity));

void Body::SetType(BodyType value) {
    type = value;
    if (type != BodyType::Dynamic) pushes = {};
    if (type == BodyType::Static) {
        velocity = {};
        angularVelocity = 0;
    }
}

void Body::SetSimulated(bool value) {
    if (std::exchange(simulated, value) != value) NotifyColliders();
}

void Body::SetVelocity(Vec2 value) {
    // An infinite or NaN value is dropped without notice, and the old velocity stays.
    if (type != BodyType::Static && value.IsFinite()) velocity = value;
}

void Body::SetAngularVelocity(float value) {
    if (type != BodyType::Static && std::isfinite(value)) angularVelocity = value;
}

void Body::AddForce(Vec2 force) {
    if (type == BodyType::Dynamic) pushes.force += force;
}

void Body::AddTorque(float torque) {
    if (type == BodyType::Dynamic) pushes.torque += torque;
}

void Body::AddImpulse(Vec2 impulse) {
    // At mass 2 an impulse of (4, 0) adds (2, 0) to the velocity.
    if (type == BodyType::Dynamic) SetVelocity(velocity + impulse / SafeMass());
}

void Body::AddAngularImpulse(float impulse) {
    if (type == BodyType::Dynamic) pushes.angularImpulse += impulse;
}

void Body::OnEnable() {
    physics::Space::Current().simulation.Add(*this);
    // Colliders look up their body when they are refreshed, so they must be marked whenever this
    // one starts or stops being available.
    NotifyColliders();
}

void Body::OnDisable() {
    physics::Space::Current().simulation.Remove(*this);
    NotifyColliders();
}

float Body::SafeMass() const {
    constexpr float kLeastMass = 1e-4f;
    // Zero and negative masses are raised to the least one, so AddImpulse never divides by zero.
    return physics::IsSane(mass) ? std::max(mass, kLeastMass) : 1;
}

void Body::NotifyColliders() {
    Owner().ForEachInTree([](GameObject& object) {
        for (const Ref<Collider>& collider : object.GetAll<Collider>()) collider->MarkReshaped();
    });
}

}  // namespace engine
