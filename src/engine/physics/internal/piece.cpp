/*
 * Turns shapes into convex pieces, corners with a radius around them, and measures how far apart
 * they are. Piece::Of admits only shapes with usable numbers, and the later steps rely on that
 * without checking again. Closest measures between the bare corners, so Gap and Probe::Against
 * take the radii off themselves. The probe repeats that measurement from points further along its
 * line until it touches or cannot reach.
 */
#include "engine/physics/internal/piece.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_distance.h>

namespace engine::physics {
namespace {

constexpr float kLargestNumber = 1e6f;
constexpr float kProbeTolerance = 2e-4f;
constexpr int kMaxProbeAdvances = 20;

b2DistanceOutput ClosestToLine(b2Vec2 point, const PlacedPiece& line) {
    const b2Vec2 from = b2Mul(line.pose, line.piece.corners[0]);
    const b2Vec2 span = b2Mul(line.pose, line.piece.corners[line.piece.count - 1]) - from;
    // A single corner gives a span of zero, and the share of 0 avoids dividing by it. From (0,0)
    // to (4,0), the point (6,1) gives 24 / 16 = 1.5, clamped to 1, so the foot is the end (4,0).
    const float share = span.LengthSquared() > 0 ? b2Dot(point - from, span) / span.LengthSquared() : 0;
    const b2Vec2 foot = from + std::clamp(share, 0.0f, 1.0f) * span;
    return {.pointA = point, .pointB = foot, .distance = b2Distance(point, foot), .iterations = 0};
}

/// The closest points of two pieces, leaving their radii out.
b2DistanceOutput Closest(const PlacedPiece& a, const PlacedPiece& b) {
    // Rays and bullets against a crowd of capsules come here in great numbers, and need no search.
    if (a.piece.count == 1 && b.piece.count <= 2) return ClosestToLine(b2Mul(a.pose, a.piece.corners[0]), b);

    b2DistanceInput input;
    input.proxyA.Set(a.piece.corners.data(), a.piece.count, 0);
    input.proxyB.Set(b.piece.corners.data(), b.piece.count, 0);
    input.transformA = a.pose;
    input.transformB = b.pose;
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output;
}

}  // namespace

bool IsSane(float value) {
    // NaN fails this comparison as infinity does, so neither needs a test of its own.
    return std::abs(value) < kLargestNumber;
}

bool IsSane(Vec2 vector) {
    return IsSane(vector.x) && IsSane(vector.y);
}

bool HasSanePose(const GameObject& object) {
    return IsSane(object.Position()) && IsSane(object.Scale());
}

std::optional<Piece> Piece::Of(const Shape& shape) {
    // Bounds and ClosestToLine read the first corner unasked, so a piece must have at least one.
    if (shape.corners.empty() || shape.corners.size() > Shape::kMaxCorners) return std::nullopt;
    if (!IsSane(shape.radius) || shape.radius < 0) return std::nullopt;

    Piece piece{.radius = shape.radius};
    for (const Vec2 corner : shape.corners) {
        if (!IsSane(corner)) return std::nullopt;
        piece.corners[piece.count++] = ToBox2D(corner);
    }
    return piece;
}

b2AABB Piece::Bounds(const b2Transform& pose) const {
    b2Vec2 low = b2Mul(pose, corners[0]);
    b2Vec2 high = low;
    for (int index = 1; index < count; ++index) {
        const b2Vec2 corner = b2Mul(pose, corners[index]);
        low = b2Min(low, corner);
        high = b2Max(high, corner);
    }
    const b2Vec2 rim{radius, radius};
    return {low - rim, high + rim};
}

std::vector<Piece> PiecesOf(const std::vector<Shape>& shapes) {
    std::vector<Piece> pieces;
    for (const Shape& shape : shapes) {
        // Refused shapes leave no gap, so a piece's index may differ from its shape's.
        if (const std::optional<Piece> piece = Piece::Of(shape)) pieces.push_back(*piece);
    }
    return pieces;
}

b2Transform PoseAt(b2Vec2 position) {
    b2Transform pose;
    pose.SetIdentity();
    pose.p = position;
    return pose;
}

b2Transform PoseOf(const GameObject& object) {
    return {ToBox2D(object.Position()), b2Rot(Radians(object.Angle()))};
}

float Gap(const PlacedPiece& a, const PlacedPiece& b) {
    // The piece with fewer corners goes first, so that a circle against a capsule takes the short
    // way in either order. Swapping is harmless because only the distance is used.
    const b2DistanceOutput closest = a.piece.count <= b.piece.count ? Closest(a, b) : Closest(b, a);
    return closest.distance - a.piece.radius - b.piece.radius;
}

// A convex piece lies wholly behind the tangent at its closest point, so the probe can safely advance up to that
// tangent and look again. A flat side is reached in one advance, a round one in a few.
std::optional<Impact> Probe::Against(const PlacedPiece& target) const {
    const Piece centre{.count = 1, .corners = {b2Vec2_zero}};
    Impact impact{.point = origin, .normal = -direction};
    for (int advance = 0; advance < kMaxProbeAdvances; ++advance) {
        const b2Vec2 position = origin + impact.distance * direction;
        const b2DistanceOutput closest = Closest({centre, PoseAt(position)}, target);
        const float gap = closest.distance - radius - target.piece.radius;
        if (gap <= kProbeTolerance) {
            // The normal still comes from the previous advance. A probe touching at the start has
            // none, and keeps its origin and reversed direction.
            if (advance > 0) impact.point = position - radius * impact.normal;
            return impact;
        }

        impact.normal = 1 / closest.distance * (closest.pointA - closest.pointB);
        const float approach = -b2Dot(direction, impact.normal);
        // The gap exceeds the tolerance here, so a probe moving away or sideways, with an approach
        // of zero or less, also leaves here and the division below stays positive.
        if (gap > approach * (length - impact.distance) + kProbeTolerance) return std::nullopt;
        // With a gap of 3 and an approach of 0.5, the probe advances 6.
        impact.distance = std::min(length, impact.distance + gap / approach);
    }
    return std::nullopt;
}

}  // namespace engine::physics
