// The casts and overlaps of `Physics`.

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/internal/space.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

using namespace physics;

/// An endless cast is cut off here, far beyond any level.
constexpr float kLongestCast = 1e4f;

const ColliderIndex& CurrentIndex() {
    ColliderIndex& index = Space::Current().index;
    index.Refresh();
    return index;
}

void ForEachCandidate(const b2AABB& area, LayerMask mask, FunctionRef<void(const Leaf&)> visit,
                      Order order = Order::Rightwards) {
    CurrentIndex().ForEachNear(area, mask, ColliderIndex::Kinds::All, visit, order);
}

bool Reaches(const PlacedPiece& area, const Leaf& leaf) {
    return Gap(area, leaf.Placed()) <= b2_epsilon;
}

/// Where the leaves that reach into a piece may be: a little beyond its bounds, since a leaf that lies flush counts.
b2AABB SearchAround(const PlacedPiece& area) {
    const b2AABB bounds = area.piece.Bounds(area.pose);
    const b2Vec2 rim{b2_linearSlop, b2_linearSlop};
    return {bounds.lowerBound - rim, bounds.upperBound + rim};
}

/// Calls `visit(const Presence&)` for each leaf that reaches into the shape, so once or more for each collider.
template <class Visit>
void ForEachInside(const Shape& shape, LayerMask mask, Visit visit) {
    const std::optional<Piece> piece = Piece::Of(shape);
    if (!piece) return;
    const PlacedPiece area{*piece, PoseAt(b2Vec2_zero)};
    ForEachCandidate(SearchAround(area), mask, [&](const Leaf& leaf) {
        if (Reaches(area, leaf)) visit(*leaf.owner);
    });
}

std::vector<Ref<Collider>> Overlap(const Shape& shape, LayerMask mask) {
    std::vector<std::pair<std::uint64_t, Collider*>> byAge;
    ForEachInside(shape, mask, [&](const Presence& presence) { byAge.emplace_back(presence.id, &presence.collider); });
    std::ranges::sort(byAge);
    byAge.erase(std::unique(byAge.begin(), byAge.end()), byAge.end());
    std::vector<Ref<Collider>> found;
    for (const auto& [id, collider] : byAge) found.push_back(collider);
    return found;
}

}  // namespace

Hit Physics::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask, const GameObject* passing) {
    return CircleCast(origin, 0, direction, length, mask, passing);
}

Hit Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float length, LayerMask mask,
                        const GameObject* passing) {
    direction = direction.Normalized();
    length = Clamp(length, 0.0f, kLongestCast);
    if (!Piece::Of({{origin, origin + direction * length}, radius})) return {};
    const Probe probe{ToBox2D(origin), ToBox2D(direction), length, radius};

    Hit nearest;
    std::uint64_t nearestId = 0;
    const auto areaUpTo = [&](float distance) {
        const b2Vec2 end = ToBox2D(origin + direction * distance);
        const b2Vec2 rim{radius + b2_linearSlop, radius + b2_linearSlop};  // A graze counts as a hit.
        return b2AABB{b2Min(probe.origin, end) - rim, b2Max(probe.origin, end) + rim};
    };
    b2AABB area = areaUpTo(length);
    const auto consider = [&](const Leaf& leaf) {
        if (leaf.owner->object == passing) return;
        // A cast from within a crowd starts inside many at once, and only an older one can still come first.
        if (nearest && nearest.distance == 0 && nearestId <= leaf.owner->id) return;
        if (!b2TestOverlap(area, leaf.piece.Bounds(leaf.owner->pose))) return;
        const std::optional<Impact> impact = probe.Against(leaf.Placed());
        if (!impact) return;
        if (nearest && std::pair{nearest.distance, nearestId} <= std::pair{impact->distance, leaf.owner->id}) return;
        nearest = {leaf.owner->collider, FromBox2D(impact->point), FromBox2D(impact->normal), impact->distance};
        nearestId = leaf.owner->id;
        // Nothing beyond this hit matters any more, which keeps a cast into a crowd cheap.
        area = areaUpTo(impact->distance);
    };
    // From the origin outwards, so that the nearest hit soon narrows the search.
    ForEachCandidate(area, mask, consider, direction.x < 0 ? Order::Leftwards : Order::Rightwards);
    return nearest;
}

Ref<Collider> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask mask) {
    const Presence* oldest = nullptr;
    ForEachInside({{centre}, radius}, mask, [&](const Presence& presence) {
        if (!oldest || presence.id < oldest->id) oldest = &presence;
    });
    return oldest ? Ref<Collider>(oldest->collider) : nullptr;
}

bool Physics::CheckCircle(Vec2 centre, float radius, LayerMask mask) {
    const std::optional<Piece> piece = Piece::Of({{centre}, radius});
    if (!piece) return false;
    const PlacedPiece area{*piece, PoseAt(b2Vec2_zero)};
    return CurrentIndex().FindNear(SearchAround(area), mask, ColliderIndex::Kinds::All,
                                   [&](const Leaf& leaf) { return Reaches(area, leaf); });
}

std::vector<Ref<Collider>> Physics::OverlapCircleAll(Vec2 centre, float radius, LayerMask mask) {
    return Overlap({{centre}, radius}, mask);
}

std::vector<Ref<Collider>> Physics::OverlapBoxAll(const Rect& box, LayerMask mask) {
    return Overlap(BoxShape(box.Center(), box.Size()), mask);
}

}  // namespace engine
