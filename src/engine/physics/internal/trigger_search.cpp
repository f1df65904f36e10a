#include "engine/physics/internal/trigger_search.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"

namespace engine::physics {
namespace {

/// Solids come to rest a little apart, and a trigger of the same size must still count that as touching.
constexpr float kTouchingGap = b2_polygonRadius;
/// The way of a fast collider is searched in strides of this length.
constexpr float kStride = 0.1f;

b2AABB SweptBounds(const Leaf& leaf, b2Vec2 travel) {
    const b2AABB now = leaf.piece.Bounds(leaf.owner->pose);
    const b2Vec2 rim{kTouchingGap, kTouchingGap};
    return {b2Min(now.lowerBound, now.lowerBound - travel) - rim, b2Max(now.upperBound, now.upperBound - travel) + rim};
}

bool CanReport(const Presence& a, const Presence& b) {
    if (!a.collider.IsTrigger() && !b.collider.IsTrigger()) return false;
    if (a.IsScenery() && b.IsScenery()) return false;
    const bool areOneThing = a.body ? a.body == b.body : a.object == b.object;
    return !areOneThing && Physics::CanTouch(a.collider, b.collider);
}

/// Whether two leaves that are apart now touched on their way here.
bool PassedThrough(const Leaf& a, const Leaf& b, float gapNow) {
    const b2Vec2 travel = a.owner->Travel() - b.owner->Travel();
    const float length = travel.Length();
    PlacedPiece earlier = a.Placed();
    float back = std::max(gapNow, kStride);
    while (back < length) {
        earlier.pose.p = a.owner->pose.p - back / length * travel;
        const float gap = Gap(earlier, b.Placed());
        if (gap <= kTouchingGap) return true;
        back += std::max(gap, kStride);
    }
    return false;
}

void FindPairsOf(const Leaf& leaf, const ColliderIndex& index, const std::vector<Pair>& before,
                 std::vector<Pair>& found) {
    const Presence& own = *leaf.owner;
    // Every leaf is filed with the box that it swept, so a changed trigger finds whatever it met on the way itself.
    const auto kinds = own.collider.IsTrigger() ? ColliderIndex::Kinds::All : ColliderIndex::Kinds::UnchangedTriggers;
    const LayerMask layers =
        Physics::Layers().MetBy(own.collider.Owner().Layer()).Without(own.collider.PassesThrough());
    index.ForEachNear(SweptBounds(leaf, own.Travel()), layers, kinds, [&](const Leaf& other) {
        if (!CanReport(own, *other.owner)) return;
        const Pair pair{own, *other.owner};
        if (!found.empty() && found.back() == pair) return;

        const float gap = Gap(leaf.Placed(), other.Placed());
        if (gap <= kTouchingGap || (!std::ranges::binary_search(before, pair) && PassedThrough(leaf, other, gap))) {
            found.push_back(pair);
        }
    });
}

}  // namespace

std::vector<Pair> FindTriggerPairs(ColliderIndex& index, const std::vector<Pair>& before) {
    std::vector<Pair> found;
    std::ranges::copy_if(before, std::back_inserter(found), [&](Pair pair) {
        return !index.Find(pair.first)->hasChanged && !index.Find(pair.second)->hasChanged;
    });
    for (const Presence* presence : index.Changed()) {
        for (const Leaf& leaf : presence->leaves) FindPairsOf(leaf, index, before, found);
    }
    SortAndMerge(found);
    return found;
}

}  // namespace engine::physics
