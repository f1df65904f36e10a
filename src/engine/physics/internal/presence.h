#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <vector>

#include "engine/physics/internal/columns.h"
#include "engine/physics/internal/piece.h"

namespace engine {
class Body;
class Collider;
class GameObject;
}  // namespace engine

namespace engine::physics {

struct Presence;

/// A longer move in one step is a jump to a new place, which touches nothing on its way.
constexpr float kLongestTravel = 1.5f;

/// One piece of a collider, as the index files it.
struct Leaf {
    Presence* owner = nullptr;
    Columns* columns = nullptr;  ///< Those of the shelf that holds it.
    ColumnSpan span;
    Piece piece;

    PlacedPiece Placed() const;
};

/// The fixtures that the simulation made for a solid collider, and what they were made from.
struct Solid {
    b2Body* host = nullptr;
    bool ownsHost = false;  ///< A collider without a body has a static one of its own.
    std::vector<b2Fixture*> fixtures;
    b2Transform poseOnHost;
    int shapeVersion = 0;
    int layer = 0;
};

/// An enabled collider as physics last saw it.
struct Presence {
    Collider& collider;
    /// Counts up as colliders are enabled. Contacts are reported in this order, so that runs repeat exactly.
    std::uint64_t id = 0;
    /// The collider's, kept at hand for the searches that pass over one object's colliders.
    const GameObject* object = nullptr;

    Body* body = nullptr;      ///< The nearest one on the collider's object or above it.
    std::vector<Leaf> leaves;  ///< None while nothing can touch it.
    b2Transform pose = PoseAt(b2Vec2_zero);
    Vec2 scale;
    int layer = 0;         ///< Its object's, as the last refresh found it.
    int shapeVersion = 0;  ///< Goes up whenever the leaves are made anew.

    bool isStale = false;     ///< The collider has changed since the fields above were read from it.
    bool needsShapes = true;  ///< It has changed in more than its pose.
    bool hasChanged = false;  ///< It has changed since the last step, so its contacts must be looked for again.
    bool hasEverMoved = false;
    bool isShelvedAsChanged = false;         ///< It is listed with the triggers that changed in this step.
    std::optional<b2Transform> steppedPose;  ///< Where the last step left it; none while it had no leaves.
    /// Kept with the rest, which a step has just read, rather than in a table of the simulation's own.
    std::optional<Solid> solid;

    /// Scenery has no body and has never moved. It does not notice other scenery.
    bool IsScenery() const { return !body && !hasEverMoved; }

    /// How far it has come since the last step.
    b2Vec2 Travel() const {
        if (!steppedPose) return b2Vec2_zero;
        const b2Vec2 travel = pose.p - steppedPose->p;
        return travel.Length() <= kLongestTravel ? travel : b2Vec2_zero;
    }
};

inline PlacedPiece Leaf::Placed() const {
    return {piece, owner->pose};
}

/// Two colliders that touch, the older one first.
struct Pair {
    std::uint64_t first = 0;
    std::uint64_t second = 0;

    Pair(const Presence& a, const Presence& b) : first(std::min(a.id, b.id)), second(std::max(a.id, b.id)) {}
    auto operator<=>(const Pair&) const = default;
};

/// Puts pairs in order and keeps one of each, however many pieces of the two colliders touch.
inline void SortAndMerge(std::vector<Pair>& pairs) {
    std::ranges::sort(pairs);
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
}

}  // namespace engine::physics
