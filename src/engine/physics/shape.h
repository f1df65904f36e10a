#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Points joined by straight lines.
using Path = std::vector<Vec2>;

/// A convex area grown by a radius: one corner makes a circle, two a line or a capsule, more a polygon.
/// Every collider is a list of these.
struct Shape {
    static constexpr std::size_t kMaxCorners = 8;

    Path corners;
    float radius = 0;
};

Shape BoxShape(Vec2 centre, Vec2 size);

/// The box round a shape placed by `pose`, its radius included.
Rect BoundsOf(const Shape& shape, const Affine& pose);

/// Cuts a polygon that does not cross itself into convex shapes. Its corners may run either way round.
std::vector<Shape> ConvexShapes(Path polygon);

/// Positive when the corners run counter-clockwise.
float SignedArea(const Path& polygon);

}  // namespace engine
