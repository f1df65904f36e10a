/*
 * Keeps the pieces of colliders sorted into columns by layer, by trigger or solid, and by whether
 * a trigger has changed. Changes are gathered first: MarkStale queues a presence, and Refresh then
 * reads its body, layer, pose and shapes anew and shelves its leaves. Refreshed presences count as
 * changed until FinishStep, which records the pose that the next sweep starts from. SettleTriggers
 * moves triggers back to the unchanged shelf once that flag is cleared, so it has work to do only
 * after FinishStep.
 */
#include "engine/physics/internal/collider_index.h"

#include "engine/core/game_object.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace engine::physics {
namespace {

/// A scale that differs by less has only picked up rounding on its way to a new parent.
constexpr float kLeastRescale = 1e-4f;

// Under a body that is not simulated, solid colliders sleep wherever they are, but a trigger
// sleeps only if it shares the body's own object.
bool IsDormant(const Collider& collider, const Body* body) {
    if (!HasSanePose(collider.Owner())) return true;
    if (!body || body->IsSimulated()) return false;
    return !collider.IsTrigger() || &body->Owner() == &collider.Owner();
}

/// The box of a leaf over the whole step, so that a search for what it passed on the way finds it wherever it ended.
b2AABB SweptBox(const Leaf& leaf) {
    const Presence& presence = *leaf.owner;
    const b2AABB now = leaf.piece.Bounds(presence.pose);
    // This return must also cover a presence without a stepped pose, which is dereferenced below.
    if (presence.Travel() == b2Vec2_zero) return now;
    const b2AABB before = leaf.piece.Bounds(*presence.steppedPose);
    return {b2Min(now.lowerBound, before.lowerBound), b2Max(now.upperBound, before.upperBound)};
}

}  // namespace

Presence& ColliderIndex::Add(Collider& collider) {
    ++lastId;
    // The collider and the lists here keep pointers to the presence, so the container must not
    // move its elements as others come and go.
    Presence& presence = presences.emplace(lastId, Presence{collider, lastId, &collider.Owner()}).first->second;
    MarkStale(presence);
    return presence;
}

void ColliderIndex::Remove(Presence& presence) {
    DropLeaves(presence);
    // The flags tell which lists hold the presence, which saves searching the others. A pointer
    // left behind would dangle after the erase below.
    if (presence.isStale) std::erase(stale, &presence);
    if (presence.hasChanged) std::erase(changed, &presence);
    if (presence.isShelvedAsChanged) std::erase(changedTriggers, &presence);
    // The id is copied because the original lives in the element being erased.
    presences.erase(std::uint64_t{presence.id});
}

Presence* ColliderIndex::Find(std::uint64_t id) {
    const auto entry = presences.find(id);
    return entry == presences.end() ? nullptr : &entry->second;
}

void ColliderIndex::MarkStale(Presence& presence) {
    // The flag keeps a presence from being queued twice, however often it is marked between
    // refreshes.
    if (!std::exchange(presence.isStale, true)) stale.push_back(&presence);
}

void ColliderIndex::Refresh() {
    for (Presence* presence : stale) Refresh(*presence);
    stale.clear();
}

void ColliderIndex::SettleTriggers() {
    std::erase_if(changedTriggers, [this](Presence* trigger) {
        if (trigger->hasChanged) return false;
        // With `hasChanged` already false, Shelve picks the unchanged shelf and adds nothing to
        // `changedTriggers`, which is being filtered at this moment.
        trigger->isShelvedAsChanged = false;
        Shelve(*trigger);
        return true;
    });
}

void ColliderIndex::FinishStep() {
    for (Presence* presence : changed) {
        presence->hasChanged = false;
        // A collider that wakes comes from nowhere, not from where it was made.
        presence->steppedPose = presence->leaves.empty() ? std::nullopt : std::optional(presence->pose);
    }
    changed.clear();
}

void ColliderIndex::Refresh(Presence& presence) {
    const GameObject& object = presence.collider.Owner();
    presence.isStale = false;
    if (!std::exchange(presence.hasChanged, true)) changed.push_back(&presence);
    presence.body = presence.collider.AttachedBody().Get();
    presence.layer = object.Layer();

    if (IsDormant(presence.collider, presence.body)) {
        DropLeaves(presence);
        // The leaves are gone, so waking must grow them again even if the scale is the same.
        presence.needsShapes = true;
        return;
    }
    presence.pose = PoseOf(object);
    if (const auto& before = presence.steppedPose) {
        // Once set, this stays set. A presence with no stepped pose has nothing to compare with,
        // so its first placement does not count as movement.
        presence.hasEverMoved |= before->p != presence.pose.p || before->q.GetXAxis() != presence.pose.q.GetXAxis();
    }
    // The comparison is with the scale the leaves were grown at, not the last one seen, so small
    // drifts add up until they pass the limit. From 1, a step to 1.00005 keeps the leaves and
    // 1.001 regrows them.
    if (presence.needsShapes || Distance(presence.scale, object.Scale()) > kLeastRescale) {
        DropLeaves(presence);
        GrowLeaves(presence);
    }
    Shelve(presence);
}

Columns& ColliderIndex::ShelfFor(const Presence& presence) {
    const int layer = presence.collider.Owner().Layer();
    const bool isTrigger = presence.collider.IsTrigger();
    const bool isChanged = isTrigger && presence.hasChanged;
    for (Shelf& shelf : shelves) {
        if (shelf.layer == layer && shelf.holdsTriggers == isTrigger && shelf.holdsChanged == isChanged) {
            return shelf.columns;
        }
    }
    // Leaves remember the address of their columns, so adding a shelf must leave the existing ones
    // in place.
    Shelf& shelf = shelves.emplace_back();
    shelf.layer = layer;
    shelf.holdsTriggers = isTrigger;
    shelf.holdsChanged = isChanged;
    return shelf.columns;
}

void ColliderIndex::Shelve(Presence& presence) {
    const bool isChanged = presence.collider.IsTrigger() && presence.hasChanged;
    if (isChanged && !std::exchange(presence.isShelvedAsChanged, true)) changedTriggers.push_back(&presence);
    Columns& columns = ShelfFor(presence);
    for (Leaf& leaf : presence.leaves) {
        const b2AABB bounds = SweptBox(leaf);
        if (leaf.columns == &columns) {
            columns.Move(leaf, bounds);
            continue;
        }
        // Freshly grown leaves have no columns yet; others come from the shelf they were on before
        // the layer, trigger setting or changed state differed.
        if (leaf.columns) leaf.columns->Remove(leaf);
        columns.Insert(leaf, bounds);
    }
}

void ColliderIndex::GrowLeaves(Presence& presence) {
    presence.scale = presence.collider.Owner().Scale();
    presence.needsShapes = false;
    ++presence.shapeVersion;
    for (const Piece& piece : PiecesOf(presence.collider.Shapes(presence.scale))) {
        presence.leaves.push_back({.owner = &presence, .piece = piece});
    }
}

void ColliderIndex::DropLeaves(Presence& presence) {
    for (Leaf& leaf : presence.leaves) {
        // Columns are told while the leaf still exists, before the list is cleared.
        if (leaf.columns) leaf.columns->Remove(leaf);
    }
    presence.leaves.clear();
}

}  // namespace engine::physics
