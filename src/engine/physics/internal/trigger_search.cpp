#include "engine/physics/internal/trigger_search.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"

namespace engine::physics {
namespace {

/// Solids come to rest a little apart, and a trigger of the same size must still count that as touching.
constexpr float kTouchingGap = b2_polygonRadius;
/// A longer move in one step is a teleport, which touches nothing on its way.
constexpr float kLongestTravel = 1.5f;
/// The way of a fast collider is searched in strides of this length.
constexpr float kStride = 0.1f;
/// A solid that has come no further than this in a step leaves the moving triggers to find it, and they look that
/// much further round themselves. A crowd walking through bullets then costs only the bullets' searches.
constexpr float kShortTravel = 0.2f;

/// How far a collider has come since the last step.
b2Vec2 Travel(const Presence& presence) {
    if (!presence.steppedPose) return b2Vec2_zero;
    const b2Vec2 travel = presence.pose.p - presence.steppedPose->p;
    return travel.Length() <= kLongestTravel ? travel : b2Vec2_zero;
}

/// Where a leaf may have touched something on its way, and how far round it to look.
b2AABB SweptBounds(const Leaf& leaf, b2Vec2 travel, float reach) {
    const b2AABB now = leaf.piece.Bounds(leaf.owner->pose);
    const b2Vec2 rim{reach, reach};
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
    const b2Vec2 travel = Travel(*a.owner) - Travel(*b.owner);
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
    using enum ColliderIndex::Kinds;
    const Presence& own = *leaf.owner;
    const bool isTrigger = own.collider.IsTrigger();
    const b2Vec2 travel = Travel(own);
    const auto kinds = isTrigger ? All : travel.Length() <= kShortTravel ? RestingTriggers : Triggers;
    const float reach = isTrigger ? kTouchingGap + kShortTravel : kTouchingGap;
    const LayerMask layers = Physics::Layers().MetBy(own.collider.Owner().Layer());
    index.ForEachNear(SweptBounds(leaf, travel, reach), layers, kinds, [&](const Leaf& other) {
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
    index.SettleTriggers();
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
