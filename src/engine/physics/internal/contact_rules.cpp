#include "engine/physics/internal/contact_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/fixtures.h"
#include "engine/physics/physics.h"

namespace engine::physics {
namespace {

/// The upward part of a surface's normal from which it is a floor, a gentle slope, and level.
constexpr float kFloorNormal = 0.5f;
constexpr float kGentleNormal = 0.9f;
constexpr float kLevelNormal = 0.99999f;
/// The same, up to which it is steep, and upright.
constexpr float kSteepNormal = 0.4f;
constexpr float kUprightNormal = 0.004f;
/// Floors that differ by less than this in height are flush with each other.
constexpr float kSeamHeight = 2 * b2_polygonRadius;
/// A one-way platform holds a body that has sunk no deeper into it than this, and rises no faster than that.
constexpr float kOneWayDepth = 0.1f;
constexpr float kOneWayRise = 0.5f;

/// A contact as one of its bodies feels it.
struct Support {
    float upward = 0;  ///< 1 for a level floor, 0 for a wall, -1 for a ceiling.
    float height = 0;
    float x = 0;
};

Support SupportOf(const b2Body& body, const b2Contact& contact) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    return {contact.GetFixtureB()->GetBody() == &body ? manifold.normal.y : -manifold.normal.y, manifold.points[0].y,
            manifold.points[0].x};
}

bool Hangs(const b2Body& body) {
    return body.GetType() == b2_dynamicBody && body.GetJointList();
}

float LowestPoint(const b2Body& body) {
    float lowest = b2_maxFloat;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2AABB bounds;
        fixture->GetShape()->ComputeAABB(&bounds, body.GetTransform(), 0);
        lowest = std::min(lowest, bounds.lowerBound.y);
    }
    return lowest;
}

/// The whole body must be on top, or a jumper would come to hang from the platform by his shoulders.
bool PassesOneWay(const b2Body& body, b2Fixture* platform, const b2Contact& contact) {
    if (!OwnerOf(platform).collider.IsOneWay()) return false;
    const Support support = SupportOf(body, contact);
    const float rise = body.GetLinearVelocity().y - platform->GetBody()->GetLinearVelocity().y;
    return support.upward < kFloorNormal || rise > kOneWayRise || LowestPoint(body) < support.height - kOneWayDepth;
}

/// A body rests slightly sunk into its floor, so the corner of a flush neighbour would kick it into the air.
bool TripsOnSeam(const b2Body& body, const b2Contact& contact) {
    if (body.GetType() != b2_dynamicBody) return false;
    const Support corner = SupportOf(body, contact);
    if (corner.upward < kGentleNormal || corner.upward >= kLevelNormal) return false;

    for (const b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        if (!IsPressing(*edge->contact)) continue;
        const Support floor = SupportOf(body, *edge->contact);
        if (floor.upward >= kLevelNormal && std::abs(floor.height - corner.height) < kSeamHeight) return true;
    }
    return false;
}

/// Likewise, a body that presses against a stack of boxes would hang on the joint between two of them.
bool HangsOnSeam(const b2Body& body, const b2Fixture& obstacle, const b2Contact& contact) {
    if (body.GetType() != b2_dynamicBody) return false;
    const Support corner = SupportOf(body, contact);
    if (std::abs(corner.upward) > kSteepNormal || std::abs(corner.upward) <= kUprightNormal) return false;

    for (const b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        if (edge->other == obstacle.GetBody() && edge->other->GetType() == b2_dynamicBody) continue;
        if (!IsPressing(*edge->contact)) continue;
        const Support wall = SupportOf(body, *edge->contact);
        if (std::abs(wall.upward) <= kUprightNormal && std::abs(wall.x - corner.x) < kSeamHeight) return true;
    }
    return false;
}

/// The box in a capsule is there for its sides. Its ends lie inside the circles, and must not hook on a corner.
bool IsEndOfWaist(b2Fixture* fixture, const b2Contact& contact) {
    if (!IsWaistOfCapsule(fixture)) return false;
    const Piece& spine = OwnerOf(fixture).leaves.front().piece;
    b2Vec2 axis = b2Mul(PoseOf(OwnerOf(fixture).collider.Owner()).q, spine.corners[1] - spine.corners[0]);
    axis.Normalize();
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    return std::abs(b2Dot(manifold.normal, axis)) > kGentleNormal;
}

}  // namespace

bool ContactRules::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Links and loads overlap where they meet; if they kicked each other, their chain would never come to rest.
    if (Hangs(*a->GetBody()) && Hangs(*b->GetBody())) return false;
    // In a crowd most of the pairs that Box2D meets are of layers that pass through each other, and the index knows
    // the layers without a visit to the colliders and their objects. It is up to date, since a step starts by
    // refreshing it.
    if (Physics::Layers().Ignores(OwnerOf(a).layer, OwnerOf(b).layer)) return false;
    return Physics::CanTouch(OwnerOf(a).collider, OwnerOf(b).collider);
}

void ContactRules::PreSolve(b2Contact* contact, const b2Manifold*) {
    const auto slipsPast = [&](b2Fixture* mover, b2Fixture* obstacle) {
        return PassesOneWay(*mover->GetBody(), obstacle, *contact) || TripsOnSeam(*mover->GetBody(), *contact) ||
               HangsOnSeam(*mover->GetBody(), *obstacle, *contact) || IsEndOfWaist(mover, *contact);
    };
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    if (slipsPast(a, b) || slipsPast(b, a)) contact->SetEnabled(false);
}

bool IsPressing(const b2Contact& contact) {
    return contact.IsTouching() && contact.IsEnabled();
}

bool StandsOn(const b2Body& rider, const b2Contact& contact) {
    return IsPressing(contact) && SupportOf(rider, contact).upward >= kFloorNormal;
}

}  // namespace engine::physics
