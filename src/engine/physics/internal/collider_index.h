#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/physics/internal/presence.h"
#include "engine/physics/layers.h"

namespace engine::physics {

/// Knows where every enabled collider is, triggers and solids alike, for queries and trigger contacts.
/// It looks only at colliders that were reported as changed, so those at rest cost nothing.
class ColliderIndex {
public:
    /// Triggers that changed in the current step look for what they touch themselves.
    enum class Kinds { All, UnchangedTriggers };

    Presence& Add(Collider& collider);
    void Remove(Presence& presence);
    /// Empty once that collider has been disabled.
    Presence* Find(std::uint64_t id);

    void MarkStale(Presence& presence);
    /// Catches up with all that was marked stale.
    void Refresh();

    /// The colliders that have changed since the last step.
    const std::vector<Presence*>& Changed() const { return changed; }
    /// Files the triggers that have not changed in this step with the unchanged ones again.
    void SettleTriggers();
    void FinishStep();

    void ForEach(FunctionRef<void(Presence&)> visit) {
        for (auto& [id, presence] : presences) visit(presence);
    }

    /// Calls `visit(const Leaf&)` for each leaf of those layers and that kind that may reach into an area.
    /// The area may be narrowed meanwhile, which cuts the search short.
    template <class Visit>
    void ForEachNear(const b2AABB& area, LayerMask layers, Kinds kinds, Visit visit,
                     Order order = Order::Rightwards) const {
        FindNear(
            area, layers, kinds,
            [&](const Leaf& leaf) {
                visit(leaf);
                return false;
            },
            order);
    }

    /// As `ForEachNear`, but stops at the first leaf for which `found(const Leaf&)` is true, and tells whether
    /// there was one.
    template <class Found>
    bool FindNear(const b2AABB& area, LayerMask layers, Kinds kinds, Found found,
                  Order order = Order::Rightwards) const {
        for (const Shelf& shelf : shelves) {
            if (!layers.Has(shelf.layer) || !shelf.Holds(kinds)) continue;
            if (shelf.columns.FindNear(area, order, found)) return true;
        }
        return false;
    }

private:
    /// The solids or the triggers of one layer. Kept apart, a crowd costs nothing to those who are not looking for it.
    /// Triggers that changed in this step have shelves of their own, which a solid's search passes over.
    struct Shelf {
        int layer = 0;
        bool holdsTriggers = false;
        bool holdsChanged = false;
        Columns columns;

        bool Holds(Kinds kinds) const { return kinds == Kinds::All || (holdsTriggers && !holdsChanged); }
    };

    Columns& ShelfFor(const Presence& presence);
    /// Files the leaves where they now belong, each with the box that it swept in this step.
    void Shelve(Presence& presence);
    void Refresh(Presence& presence);
    void GrowLeaves(Presence& presence);
    void DropLeaves(Presence& presence);

    std::deque<Shelf> shelves;
    std::unordered_map<std::uint64_t, Presence> presences;
    std::vector<Presence*> stale;
    std::vector<Presence*> changed;
    std::vector<Presence*> changedTriggers;
    std::uint64_t lastId = 0;
};

}  // namespace engine::physics
