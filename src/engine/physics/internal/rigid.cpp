#include "engine/physics/internal/rigid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/internal/fixtures.h"
#include "engine/physics/internal/presence.h"

namespace engine::physics {
namespace {

/// Less than this is rounding, picked up on the way through a parent's pose.
constexpr float kLeastLift = 1e-4f;

b2BodyType TwinType(BodyType type) {
    return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

b2Body& MakeTwin(const GameObject& object, b2World& world) {
    b2BodyDef definition;
    definition.position = SaneOrZero(object.Position());
    definition.angle = Radians(object.Angle());
    return *world.CreateBody(&definition);
}

/// Box2D takes a pose that is set as a jump, and would file a walker's fixtures anew every few steps. Telling its
/// broad phase first which way they are going stretches their boxes along the way, as for a body that it moves.
void ForeseeGlide(b2Body& twin, const b2Transform& pose, b2Vec2 shift) {
    if (!twin.IsEnabled()) return;  // Then it has nothing filed.
    auto& broadPhase = const_cast<b2BroadPhase&>(twin.GetWorld()->GetContactManager().m_broadPhase);
    for (b2Fixture* fixture = twin.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            // The proxy's number is reached through its box, its first member.
            const auto& proxy = reinterpret_cast<const b2FixtureProxy&>(fixture->GetAABB(child));
            b2AABB bounds;
            fixture->GetShape()->ComputeAABB(&bounds, pose, child);
            broadPhase.MoveProxy(proxy.proxyId, bounds, shift);
        }
    }
}

}  // namespace

Rigid::Rigid(Body& body, b2World& world) : body(body), twin(MakeTwin(body.Owner(), world)) {
    twin.GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
    RememberPose();
}

Rigid::~Rigid() {
    twin.GetWorld()->DestroyBody(&twin);
}

b2Vec2 Rigid::Place() {
    const GameObject& object = body.Owner();
    const bool isSane = HasSanePose(object);
    twin.SetEnabled(body.IsSimulated() && isSane);
    wasLifted = false;
    if (!isSane) return b2Vec2_zero;

    const bool changesType = twin.GetType() != TwinType(body.Type());
    twin.SetType(TwinType(body.Type()));
    needsMass |= changesType;

    // A new type drops the contacts; setting the pose has Box2D find them again before the body can fall.
    if (!changesType && object.Position() == knownPosition && object.Angle() == knownAngle) return b2Vec2_zero;
    const b2Vec2 shift = ToBox2D(object.Position()) - twin.GetPosition();
    const float angle = Radians(object.Angle());
    if (!changesType && shift.Length() <= kLongestTravel) {
        ForeseeGlide(twin, {ToBox2D(object.Position()), b2Rot(angle)}, shift);
    }
    twin.SetTransform(ToBox2D(object.Position()), angle);
    wasLifted = std::abs(shift.y) > kLeastLift;
    RememberPose();
    return shift;
}

void Rigid::Launch() {
    const Body::Pushes pushes = std::exchange(body.pushes, {});
    if (!twin.IsEnabled() || body.Type() == BodyType::Static) return;

    const float mass = body.SafeMass();
    if (needsMass || mass != appliedMass || twin.IsFixedRotation() != body.freezeRotation) {
        twin.SetFixedRotation(body.freezeRotation);
        SetMass(twin, mass);
        appliedMass = mass;
        needsMass = false;
    }
    twin.SetBullet(body.isContinuous);
    twin.SetGravityScale(SaneOrZero(body.gravityScale));
    twin.SetLinearDamping(std::max(SaneOrZero(body.drag), 0.0f));
    twin.SetAngularDamping(std::max(SaneOrZero(body.angularDrag), 0.0f));
    twin.SetLinearVelocity(SaneOrZero(body.velocity));
    twin.SetAngularVelocity(body.freezeRotation ? 0 : Radians(SaneOrZero(body.angularVelocity)));
    twin.ApplyForceToCenter(SaneOrZero(pushes.force), true);
    twin.ApplyTorque(SaneOrZero(pushes.torque), true);
    twin.ApplyAngularImpulse(SaneOrZero(pushes.angularImpulse), true);
}

void Rigid::WriteBack() {
    if (!twin.IsEnabled() || body.Type() == BodyType::Static) return;
    body.velocity = FromBox2D(twin.GetLinearVelocity());
    body.angularVelocity = Degrees(twin.GetAngularVelocity());
    // A kinematic body at rest is left to follow its parent.
    if (body.Type() == BodyType::Kinematic && body.velocity == Vec2{} && body.angularVelocity == 0) return;

    GameObject& object = body.Owner();
    const Vec2 position = FromBox2D(twin.GetPosition());
    if (position != object.Position()) object.SetPosition(position);
    if (!body.freezeRotation) object.SetAngle(Degrees(twin.GetAngle()));
    RememberPose();
}

void Rigid::RememberPose() {
    knownPosition = body.Owner().Position();
    knownAngle = body.Owner().Angle();
}

}  // namespace engine::physics
