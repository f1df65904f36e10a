#include "engine/physics/internal/collider_index.h"

#include "engine/core/game_object.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace engine::physics {
namespace {

/// A scale that differs by less has only picked up rounding on its way to a new parent.
constexpr float kLeastRescale = 1e-4f;
/// A longer shift is a jump to a new place, and says nothing of where the collider goes next.
constexpr float kLongestGlide = 1.5f;

bool IsDormant(const Collider& collider, const Body* body) {
    if (!HasSanePose(collider.Owner())) return true;
    if (!body || body->IsSimulated()) return false;
    return !collider.IsTrigger() || &body->Owner() == &collider.Owner();
}

}  // namespace

Presence& ColliderIndex::Add(Collider& collider) {
    ++lastId;
    Presence& presence = presences.emplace(lastId, Presence{collider, lastId, &collider.Owner()}).first->second;
    MarkStale(presence);
    return presence;
}

void ColliderIndex::Remove(Presence& presence) {
    DropLeaves(presence);
    if (presence.isStale) std::erase(stale, &presence);
    if (presence.hasChanged) std::erase(changed, &presence);
    if (presence.isShelvedAsMoving) std::erase(movingTriggers, &presence);
    presences.erase(std::uint64_t{presence.id});
}

Presence* ColliderIndex::Find(std::uint64_t id) {
    const auto entry = presences.find(id);
    return entry == presences.end() ? nullptr : &entry->second;
}

void ColliderIndex::MarkStale(Presence& presence) {
    if (!std::exchange(presence.isStale, true)) stale.push_back(&presence);
}

void ColliderIndex::Refresh() {
    for (Presence* presence : stale) Refresh(*presence);
    stale.clear();
}

void ColliderIndex::SettleTriggers() {
    std::erase_if(movingTriggers, [this](Presence* trigger) {
        if (trigger->hasChanged) return false;
        trigger->isShelvedAsMoving = false;
        Shelve(*trigger);
        return true;
    });
}

void ColliderIndex::FinishStep() {
    for (Presence* presence : changed) {
        presence->hasChanged = false;
        presence->steppedPose = presence->pose;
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
        presence.needsShapes = true;
        return;
    }
    const b2Vec2 lastPlace = presence.pose.p;
    presence.pose = PoseOf(object);
    if (const auto& before = presence.steppedPose) {
        presence.hasEverMoved |= before->p != presence.pose.p || before->q.GetXAxis() != presence.pose.q.GetXAxis();
    }
    if (presence.needsShapes || Distance(presence.scale, object.Scale()) > kLeastRescale) {
        DropLeaves(presence);
        GrowLeaves(presence);
    }
    const b2Vec2 shift = presence.pose.p - lastPlace;
    Shelve(presence, shift.Length() <= kLongestGlide ? shift : b2Vec2_zero);
}

b2DynamicTree& ColliderIndex::TreeFor(const Presence& presence) {
    const int layer = presence.collider.Owner().Layer();
    const bool isTrigger = presence.collider.IsTrigger();
    const bool isMoving = isTrigger && presence.hasChanged;
    for (Shelf& shelf : shelves) {
        if (shelf.layer == layer && shelf.holdsTriggers == isTrigger && shelf.holdsMovers == isMoving) {
            return shelf.tree;
        }
    }
    Shelf& shelf = shelves.emplace_back();
    shelf.layer = layer;
    shelf.holdsTriggers = isTrigger;
    shelf.holdsMovers = isMoving;
    return shelf.tree;
}

void ColliderIndex::Shelve(Presence& presence, b2Vec2 shift) {
    const bool isMoving = presence.collider.IsTrigger() && presence.hasChanged;
    if (isMoving && !std::exchange(presence.isShelvedAsMoving, true)) movingTriggers.push_back(&presence);
    b2DynamicTree& tree = TreeFor(presence);
    for (Leaf& leaf : presence.leaves) {
        const b2AABB bounds = leaf.piece.Bounds(presence.pose);
        if (leaf.tree == &tree) {
            tree.MoveProxy(leaf.proxy, bounds, shift);
            continue;
        }
        if (leaf.tree) leaf.tree->DestroyProxy(leaf.proxy);
        leaf.tree = &tree;
        leaf.proxy = tree.CreateProxy(bounds, &leaf);
    }
}

void ColliderIndex::GrowLeaves(Presence& presence) {
    presence.scale = presence.collider.Owner().Scale();
    presence.needsShapes = false;
    ++presence.shapeVersion;
    for (const Piece& piece : PiecesOf(presence.collider.Shapes(presence.scale))) {
        presence.leaves.push_back({&presence, piece});
    }
}

void ColliderIndex::DropLeaves(Presence& presence) {
    for (const Leaf& leaf : presence.leaves) leaf.tree->DestroyProxy(leaf.proxy);
    presence.leaves.clear();
}

}  // namespace engine::physics
