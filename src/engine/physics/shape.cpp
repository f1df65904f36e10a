/*
 * Builds and measures the convex shapes that colliders are made of. Cutting a polygon rests on the
 * sign of a turn: ConvexShapes first makes the corners run counter-clockwise, so that a left turn
 * marks a corner that points outwards. It then cuts off ears, triangles of three neighbouring
 * corners, until the rest is convex and small enough for one shape.
 */
#include "engine/physics/shape.h"

#include <algorithm>

namespace engine {
namespace {

/// Positive when the way from a over b to c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

/// The corner at an index between its two neighbours.
Path CornerAt(const Path& polygon, std::size_t index) {
    // Adding the count before taking 1 away keeps the unsigned index from wrapping: of 5 corners,
    // index 0 gives 4, 0 and 1.
    const std::size_t count = polygon.size();
    return {polygon[(index + count - 1) % count], polygon[index], polygon[(index + 1) % count]};
}

bool IsConvex(const Path& polygon) {
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Path corner = CornerAt(polygon, index);
        if (Turn(corner[0], corner[1], corner[2]) < 0) return false;
    }
    return true;
}

/// Whether a corner can be cut off without cutting through the rest of the polygon.
bool IsEar(const Path& corner, const Path& polygon) {
    const auto isCaught = [&](Vec2 point) {
        // Points equal to one of the ear's corners do not count, or its own corners would block
        // it. Points on its edges do.
        return std::ranges::find(corner, point) == corner.end() && Turn(corner[0], corner[1], point) >= 0 &&
               Turn(corner[1], corner[2], point) >= 0 && Turn(corner[2], corner[0], point) >= 0;
    };
    return Turn(corner[0], corner[1], corner[2]) >= 0 && std::ranges::none_of(polygon, isCaught);
}

}  // namespace

Rect BoundsOf(const Shape& shape, const Affine& pose) {
    Rect box = Rect::Around(pose.Point(shape.corners.front()), {});
    for (const Vec2 corner : shape.corners) {
        const Vec2 point = pose.Point(corner);
        // The radius is added after the pose, so a scale in the pose moves the corners but does
        // not stretch the radius.
        box.min = {std::min(box.min.x, point.x - shape.radius), std::min(box.min.y, point.y - shape.radius)};
        box.max = {std::max(box.max.x, point.x + shape.radius), std::max(box.max.y, point.y + shape.radius)};
    }
    return box;
}

Shape BoxShape(Vec2 centre, Vec2 size) {
    const Vec2 low = centre - size / 2;
    const Vec2 high = centre + size / 2;
    return {{low, {high.x, low.y}, high, {low.x, high.y}}};
}

std::vector<Shape> ConvexShapes(Path polygon) {
    if (SignedArea(polygon) < 0) std::ranges::reverse(polygon);

    std::vector<Shape> shapes;
    // Each round removes one corner, so this ends. A convex polygon of 10 corners loses two ears
    // and leaves 8, which makes three shapes.
    while (polygon.size() > Shape::kMaxCorners || !IsConvex(polygon)) {
        std::size_t ear = 0;
        while (ear < polygon.size() && !IsEar(CornerAt(polygon, ear), polygon)) ++ear;
        if (ear == polygon.size()) return shapes;  // Only a polygon that crosses itself has no ear.
        shapes.push_back({CornerAt(polygon, ear)});
        polygon.erase(polygon.begin() + ear);
    }
    if (polygon.size() >= 3) shapes.push_back({std::move(polygon)});
    return shapes;
}

float SignedArea(const Path& polygon) {
    // Sums a fan of triangles from the first corner. A counter-clockwise unit square gives 1 + 1,
    // halved to 1.
    float doubled = 0;
    for (std::size_t index = 2; index < polygon.size(); ++index) {
        doubled += Turn(polygon[0], polygon[index - 1], polygon[index]);
    }
    return doubled / 2;
}

}  // namespace engine
