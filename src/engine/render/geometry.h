#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {

inline Vec2 GridPoint(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

/// False for a rectangle that is flat, inside out or not a number.
inline bool HasArea(const Rect& rect) {
    return rect.max.x > rect.min.x && rect.max.y > rect.min.y;
}

/// Has no area when the two do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

/// The part of `whole` that `share` names in fractions of its size. Shares 0 and 1 give its edges exactly.
inline Rect Portion(const Rect& whole, const Rect& share) {
    const auto at = [&](Vec2 t) {
        return Vec2{std::lerp(whole.min.x, whole.max.x, t.x), std::lerp(whole.min.y, whole.max.y, t.y)};
    };
    return {at(share.min), at(share.max)};
}

inline float LargestScale(const Affine& transform) {
    return std::max(transform.xAxis.Length(), transform.yAxis.Length());
}

inline float SmallestScale(const Affine& transform) {
    return std::min(transform.xAxis.Length(), transform.yAxis.Length());
}

inline bool IsUpright(const Affine& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

/// Finite, and does not flatten things to a line.
inline bool IsDrawable(const Affine& transform) {
    return std::isnormal(transform.Determinant()) && transform.origin.IsFinite();
}

/// Calls `visit(first, end)` for each unbroken stretch of indices that pass the test.
template <class Test, class Visit>
void ForEachRun(int from, int to, Test passes, Visit visit) {
    for (int index = from; index < to; ++index) {
        const int first = index;
        while (index < to && passes(index)) ++index;
        if (index > first) visit(first, index);
    }
}

/// Calls `visit(copy, share)` for each repetition of `tile` that meets `area`, with the share of it that lies inside.
/// Neighbours get the very same numbers for their common edge, so no pixel falls between them.
template <class Visit>
void ForEachTile(const Rect& area, const Rect& tile, Visit visit) {
    const Vec2 size = tile.Size();
    const auto inTiles = [&](Vec2 at) { return Vec2{(at.x - tile.min.x) / size.x, (at.y - tile.min.y) / size.y}; };
    const auto corner = [&](Vec2 index) { return tile.min + Vec2{index.x * size.x, index.y * size.y}; };
    const Vec2 from = inTiles(area.min), to = inTiles(area.max);
    const Vec2 first = {std::floor(from.x), std::floor(from.y)};
    for (int row = 0; row < to.y - first.y; ++row) {
        for (int column = 0; column < to.x - first.x; ++column) {
            const Vec2 index = first + Vec2{static_cast<float>(column), static_cast<float>(row)};
            visit(Rect{corner(index), corner(index + Vec2{1, 1})},
                  Intersection({from - index, to - index}, {{0, 0}, {1, 1}}));
        }
    }
}

}  // namespace engine
