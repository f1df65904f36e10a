/*
 * Describes each kind of collider as shapes at a given scale and tells the physics space when they
 * are out of date. A collider has a presence in the index while it is enabled. Moving it marks
 * that presence stale, while a change of form also asks for new shapes; the index catches up
 * later, in its own refresh. Pose is left out of the shapes and applied by whoever uses them.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/game_object.h"
#include "engine/physics/body.h"
#include "engine/physics/internal/space.h"

namespace engine {
namespace {

Vec2 Unsigned(Vec2 size) {
    return {std::abs(size.x), std::abs(size.y)};
}

}  // namespace

DESCRIBE(Collider, ORDER(-100), PROPERTY(isTrigger, IsTrigger, SetTrigger), PROPERTY(offset, Offset, SetOffset),
         PROPERTY(friction, Friction, SetFriction), PROPERTY(bounce, Bounce, SetBounce),
         PROPERTY(isOneWay, IsOneWay, SetOneWay), PROPERTY(passesThrough, PassesThrough, SetPassesThrough));
DESCRIBE(BoxCollider, BASE(Collider), PROPERTY(size, Size, SetSize));
DESCRIBE(CircleCollider, BASE(Collider), PROPERTY(radius, Radius, SetRadius));
DESCRIBE(CapsuleCollider, BASE(Collider), PROPERTY(size, Size, SetSize), PROPERTY(isFaceted, IsFaceted, SetFaceted));
DESCRIBE(PolygonCollider, BASE(Collider), PROPERTY(points, Points, SetPoints));
DESCRIBE(EdgeCollider, BASE(Collider), PROPERTY(points, Points, SetPoints));

Ref<Body> Collider::AttachedBody() const {
    // The search starts at the collider's own object and skips bodies that are not running, so a
    // disabled body lets one further up take over.
    for (const GameObject* object = &Owner(); object; object = object->Parent().Get()) {
        const Ref<Body> body = object->Get<Body>();
        if (body && body->IsRunning()) return body;
    }
    return nullptr;
}

Rect Collider::Bounds() const {
    std::optional<b2AABB> bounds;
    // Worked out from the object as it is now and not from the presence, so it also holds for a
    // collider that is disabled or stale.
    for (const physics::Piece& piece : physics::PiecesOf(Shapes(Owner().Scale()))) {
        const b2AABB part = piece.Bounds(physics::PoseOf(Owner()));
        // The first piece seeds the box; starting from an empty one at zero would stretch it to
        // the origin.
        bounds = bounds.value_or(part);
        bounds->Combine(part);
    }
    if (!bounds) return {Position(), Position()};
    return {physics::FromBox2D(bounds->lowerBound), physics::FromBox2D(bounds->upperBound)};
}

void Collider::SetPassesThrough(LayerMask value) {
    if (value == passesThrough) return;
    passesThrough = value;
    // The shapes stay as they are, so filtering is redone without rebuilding them.
    if (presence) physics::Space::Current().Refilter(*presence);
}

void Collider::MarkReshaped() {
    if (presence) presence->needsShapes = true;
    MarkStale();
}

Path Collider::Stretched(Path points, Vec2 scale) const {
    // The offset is added first so that it scales too: point (1, 0) with offset (1, 0) at scale
    // (2, 1) lands on (4, 0).
    for (Vec2& point : points) point = (point + offset) * scale;
    return points;
}

void Collider::OnEnable() {
    presence = &physics::Space::Current().index.Add(*this);
}

void Collider::OnDisable() {
    // The pointer is cleared before the removal runs, so the collider no longer refers to a
    // presence that is going away.
    if (presence) physics::Space::Current().Remove(*std::exchange(presence, nullptr));
}

void Collider::MarkStale() {
    if (presence) physics::Space::Current().index.MarkStale(*presence);
}

std::vector<Shape> BoxCollider::Shapes(Vec2 scale) const {
    return {BoxShape(Offset() * scale, size * scale)};
}

std::vector<Shape> CircleCollider::Shapes(Vec2 scale) const {
    // Radius 0.5 at scale (2, -3) becomes 1.5; without the absolute values a mirrored object could
    // get a negative radius.
    return {{{Offset() * scale}, radius * std::max(std::abs(scale.x), std::abs(scale.y))}};
}

std::vector<Shape> CapsuleCollider::Shapes(Vec2 scale) const {
    const Vec2 centre = Offset() * scale;
    const Vec2 half = Unsigned(size * scale) / 2;
    const float radius = std::min(half.x, half.y);
    // The shorter side leaves no reach, so the two points lie along the longer one. Size (1, 2)
    // has half (0.5, 1), radius 0.5 and reach (0, 0.5), a line of length 1 with round ends.
    const Vec2 reach = half - Vec2{radius, radius};
    return {{{centre - reach, centre + reach}, radius}};
}

std::vector<Shape> PolygonCollider::Shapes(Vec2 scale) const {
    return ConvexShapes(Stretched(points, scale));
}

std::vector<Shape> EdgeCollider::Shapes(Vec2 scale) const {
    const Path line = Stretched(points, scale);
    std::vector<Shape> shapes;
    // Starting at 1 pairs each point with the one before it; fewer than two points yield no
    // shapes.
    for (std::size_t index = 1; index < line.size(); ++index) shapes.push_back({{line[index - 1], line[index]}});
    return shapes;
}

}  // namespace engine
