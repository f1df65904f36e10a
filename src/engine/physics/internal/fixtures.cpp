#include "engine/physics/internal/fixtures.h"

#include <algorithm>

#include "engine/physics/collider.h"

namespace engine::physics {
namespace {

/// Box2D welds points that are closer than its slop, and aborts if too few are left.
constexpr float kSmallestSize = 2 * b2_linearSlop;
/// Inertia for each unit of mass: that of a disc one unit across. A body with nothing solid about it gets this, and a
/// hinged one no less, since small links that turn too easily whip about under a load.
constexpr float kSteadyInertia = 0.125f;
/// Enough to survive rounding beside an off-centre mass. Box2D aborts if none is left.
constexpr float kLeastInertia = 1e-5f;
/// Half a side of the regular octagon around a circle of radius one.
constexpr float kHalfFacet = 0.41421356f;

bool IsFaceted(const Collider& collider) {
    return collider.Is<CapsuleCollider>() && static_cast<const CapsuleCollider&>(collider).IsFaceted();
}

/// Whether a convex polygon is broad enough in every direction.
bool HasBreadth(const std::vector<b2Vec2>& corners) {
    float doubledArea = 0;
    float perimeter = 0;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const b2Vec2 next = corners[(index + 1) % corners.size()];
        doubledArea += b2Cross(corners[index] - corners[0], next - corners[0]);
        perimeter += b2Distance(corners[index], next);
    }
    return std::abs(doubledArea) > perimeter * kSmallestSize / 2;
}

class FixtureMaker {
public:
    FixtureMaker(const Presence& presence, b2Body& host, const b2Transform& pose)
        : host(host), pose(pose), isFaceted(IsFaceted(presence.collider)) {
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&presence);
        definition.density = 1;
        definition.friction = std::max(SaneOrZero(presence.collider.Friction()), 0.0f);
        definition.restitution = SaneOrZero(presence.collider.Bounce());
    }

    void AddPiece(const Piece& piece) {
        std::vector<b2Vec2> corners;
        for (int index = 0; index < piece.count; ++index) corners.push_back(b2Mul(pose, piece.corners[index]));

        if (piece.count == 1) {
            AddCircle(corners[0], piece.radius);
        } else if (piece.count > 2) {
            AddPolygon(corners);
        } else if (isFaceted) {
            AddFacetedCapsule(corners[0], corners[1], piece.radius);
        } else if (piece.radius > 0) {
            AddCapsule(corners[0], corners[1], piece.radius);
        } else {
            AddEdge(corners[0], corners[1]);
        }
    }

    /// A loop is solid from outside only, and things slide over its corners without catching.
    void AddLoop(const Path& outline) {
        std::vector<b2Vec2> corners;
        for (const Vec2 corner : outline) {
            if (!IsSane(corner)) return;
            corners.push_back(b2Mul(pose, ToBox2D(corner)));
        }
        for (std::size_t index = 0; index < corners.size(); ++index) {
            if (b2Distance(corners[index], corners[(index + 1) % corners.size()]) < kSmallestSize) return;
        }
        b2ChainShape loop;
        loop.CreateLoop(corners.data(), static_cast<int>(corners.size()));
        Add(loop);
    }

    std::vector<b2Fixture*> made;

private:
    void AddCircle(b2Vec2 centre, float radius) {
        if (radius < kSmallestSize) return;
        b2CircleShape circle;
        circle.m_p = centre;
        circle.m_radius = radius;
        Add(circle);
    }

    void AddPolygon(const std::vector<b2Vec2>& corners) {
        if (!HasBreadth(corners)) return;
        b2PolygonShape polygon;
        polygon.Set(corners.data(), static_cast<int>(corners.size()));
        Add(polygon);
    }

    /// The waist is narrowed by the skin that Box2D puts on polygons, or its corners would catch on ledges.
    void AddCapsule(b2Vec2 from, b2Vec2 to, float radius) {
        AddCircle(from, radius);
        AddCircle(to, radius);
        b2Vec2 side = (to - from).Skew();
        side.Normalize();
        side *= radius - b2_polygonRadius;
        AddPolygon({from - side, to - side, to + side, from + side});
    }

    /// With its skin it is as tall and as broad as the round one.
    void AddFacetedCapsule(b2Vec2 from, b2Vec2 to, float radius) {
        b2Vec2 along = to - from;
        if (along.Normalize() == 0) along = pose.q.GetYAxis();
        along *= radius - b2_polygonRadius;
        const b2Vec2 side = along.Skew();
        const b2Vec2 shoulder = kHalfFacet * along;
        const b2Vec2 tip = kHalfFacet * side;
        AddPolygon({from - shoulder + side, from - along + tip, from - along - tip, from - shoulder - side,
                    to + shoulder - side, to + along - tip, to + along + tip, to + shoulder + side});
    }

    void AddEdge(b2Vec2 from, b2Vec2 to) {
        if (b2Distance(from, to) < kSmallestSize) return;
        b2EdgeShape edge;
        edge.SetTwoSided(from, to);
        Add(edge);
    }

    void Add(const b2Shape& shape) {
        definition.shape = &shape;
        made.push_back(host.CreateFixture(&definition));
    }

    b2Body& host;
    b2Transform pose;
    bool isFaceted;
    b2FixtureDef definition;
};

}  // namespace

std::vector<b2Fixture*> MakeFixtures(const Presence& presence, b2Body& host, const b2Transform& pose) {
    FixtureMaker maker{presence, host, pose};
    const std::vector<Path> outlines = presence.collider.Outlines(presence.scale);
    for (const Path& outline : outlines) maker.AddLoop(outline);
    if (outlines.empty()) {
        for (const Leaf& leaf : presence.leaves) maker.AddPiece(leaf.piece);
    }
    return std::move(maker.made);
}

Presence& OwnerOf(b2Fixture* fixture) {
    return *reinterpret_cast<Presence*>(fixture->GetUserData().pointer);
}

bool IsWaistOfCapsule(b2Fixture* fixture) {
    const Collider& collider = OwnerOf(fixture).collider;
    return fixture->GetType() == b2Shape::e_polygon && collider.Is<CapsuleCollider>() && !IsFaceted(collider);
}

void SetMass(b2Body& body, float mass) {
    body.ResetMassData();
    b2MassData spread;
    body.GetMassData(&spread);
    const float offCentre = spread.center.LengthSquared();  // Box2D gives and takes inertia about the body's origin.
    float inertia = spread.I > 0 ? spread.I / spread.mass - offCentre : kSteadyInertia;
    if (body.GetJointList()) inertia = std::max(inertia, kSteadyInertia);
    inertia = std::max(inertia, kLeastInertia * (1 + offCentre));
    spread.I = mass * (inertia + offCentre);
    spread.mass = mass;
    body.SetMassData(&spread);
}

}  // namespace engine::physics
