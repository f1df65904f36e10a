#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/physics/internal/presence.h"

namespace engine::physics {

/// Knows where every enabled collider is, triggers and solids alike, for queries and trigger contacts.
/// It looks only at colliders that were reported as changed, so those at rest cost nothing.
class ColliderIndex {
public:
    Presence& Add(Collider& collider);
    void Remove(Presence& presence);
    /// Empty once that collider has been disabled.
    Presence* Find(std::uint64_t id);

    void MarkStale(Presence& presence);
    /// Catches up with all that was marked stale.
    void Refresh();

    /// The colliders that have changed since the last step.
    const std::vector<Presence*>& Changed() const { return changed; }
    void FinishStep();

    void ForEach(FunctionRef<void(Presence&)> visit) {
        for (auto& [id, presence] : presences) visit(presence);
    }

    /// Calls `visit(const Leaf&)` for each leaf that may reach into an area.
    template <class Visit>
    void ForEachNear(const b2AABB& area, Visit visit) const {
        struct Visitor {
            const b2DynamicTree& tree;
            Visit& visit;

            bool QueryCallback(int proxy) {
                visit(*static_cast<const Leaf*>(tree.GetUserData(proxy)));
                return true;
            }
        } visitor{tree, visit};
        tree.Query(&visitor, area);
    }

private:
    void Refresh(Presence& presence);
    void GrowLeaves(Presence& presence);
    void DropLeaves(Presence& presence);

    b2DynamicTree tree;
    std::unordered_map<std::uint64_t, Presence> presences;
    std::vector<Presence*> stale;
    std::vector<Presence*> changed;
    std::uint64_t lastId = 0;
};

}  // namespace engine::physics
