#pragma once

#include <array>
#include <optional>

#include <box2d/box2d.h>

#include "engine/core/game_object.h"
#include "engine/physics/shape.h"

namespace engine::physics {

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// Box2D aborts on a number that is not finite, and its sums overflow long before a float does.
bool IsSane(float value);
bool IsSane(Vec2 vector);
bool HasSanePose(const GameObject& object);

inline float SaneOrZero(float value) {
    return IsSane(value) ? value : 0;
}

inline b2Vec2 SaneOrZero(Vec2 vector) {
    return {SaneOrZero(vector.x), SaneOrZero(vector.y)};
}

/// A checked shape in the form that Box2D measures distances on. The count and radius come before the corners: most
/// pieces have few corners, and what a search reads of one then shares a cache line with the rest of its leaf.
struct Piece {
    int count = 0;
    float radius = 0;
    std::array<b2Vec2, Shape::kMaxCorners> corners;

    /// Nothing for a shape that has no corners, too many, or a number that is not sane.
    static std::optional<Piece> Of(const Shape& shape);

    b2AABB Bounds(const b2Transform& pose) const;
};

/// The shapes that pass the check.
std::vector<Piece> PiecesOf(const std::vector<Shape>& shapes);

/// A piece and where it is in the world.
struct PlacedPiece {
    const Piece& piece;
    b2Transform pose;
};

/// The pose of something that is not turned.
b2Transform PoseAt(b2Vec2 position);
b2Transform PoseOf(const GameObject& object);

/// The distance between two pieces; zero or less when they overlap.
float Gap(const PlacedPiece& a, const PlacedPiece& b);

struct Impact {
    float distance = 0;
    b2Vec2 point;
    b2Vec2 normal;
};

/// A circle pushed along a line. With no radius it is a ray.
struct Probe {
    b2Vec2 origin;
    b2Vec2 direction;  ///< Of length one.
    float length = 0;
    float radius = 0;

    /// Where the probe first touches a piece; at its origin if it starts inside.
    std::optional<Impact> Against(const PlacedPiece& target) const;
};

}  // namespace engine::physics
