// The casts and overlaps of `Physics`.

#include <algorithm>
#include <map>

#include "engine/core/game_object.h"
#include "engine/physics/internal/space.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

using namespace physics;

/// An endless cast is cut off here, far beyond any level.
constexpr float kLongestCast = 1e4f;

void ForEachCandidate(const b2AABB& area, LayerMask mask, FunctionRef<void(const Leaf&)> visit) {
    ColliderIndex& index = Space::Current().index;
    index.Refresh();
    index.ForEachNear(area, mask, ColliderIndex::Kinds::All, visit);
}

std::vector<Ref<Collider>> Overlap(const Shape& shape, LayerMask mask) {
    const std::optional<Piece> piece = Piece::Of(shape);
    if (!piece) return {};
    const PlacedPiece area{*piece, PoseAt(b2Vec2_zero)};

    std::map<std::uint64_t, Collider*> byAge;
    ForEachCandidate(piece->Bounds(area.pose), mask, [&](const Leaf& leaf) {
        if (Gap(area, leaf.Placed()) <= b2_epsilon) byAge[leaf.owner->id] = &leaf.owner->collider;
    });
    std::vector<Ref<Collider>> found;
    for (const auto& [id, collider] : byAge) found.push_back(collider);
    return found;
}

}  // namespace

Hit Physics::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    return CircleCast(origin, 0, direction, length, mask);
}

Hit Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float length, LayerMask mask) {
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
    ForEachCandidate(area, mask, [&](const Leaf& leaf) {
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
    });
    return nearest;
}

Ref<Collider> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask mask) {
    const std::vector<Ref<Collider>> found = OverlapCircleAll(centre, radius, mask);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Collider>> Physics::OverlapCircleAll(Vec2 centre, float radius, LayerMask mask) {
    return Overlap({{centre}, radius}, mask);
}

std::vector<Ref<Collider>> Physics::OverlapBoxAll(const Rect& box, LayerMask mask) {
    return Overlap(BoxShape(box.Center(), box.Size()), mask);
}

}  // namespace engine
