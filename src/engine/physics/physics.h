#pragma once

#include <memory>
#include <vector>

#include "engine/core/system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

namespace engine {

namespace physics {
struct Space;
}

/// What a cast met first. False when it met nothing.
struct Hit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// Moves bodies, reports contacts and answers questions about where things are.
class Physics : public System {
public:
    static constexpr Vec2 kGravity{0, -9.81f};

    /// Reads the layers from the library's physics.yaml, if the world has a library and that has the file.
    Physics();
    ~Physics() override;

    // Queries see everything as it is now: triggers, the caller's own colliders, and the collider that a cast starts
    // in, which it hits at distance 0. A direction may have any length.

    /// A cast passes over the colliders of `passing`, if it is given, as a looker passes over his own body.
    static Hit Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask = kRayLayers,
                       const GameObject* passing = nullptr);
    static Hit CircleCast(Vec2 origin, float radius, Vec2 direction, float length, LayerMask mask = kRayLayers,
                          const GameObject* passing = nullptr);
    /// The oldest collider that reaches into the circle.
    static Ref<Collider> OverlapCircle(Vec2 centre, float radius, LayerMask mask = kRayLayers);
    /// Whether any does. Cheaper than asking which, since it stops at the first one that it meets.
    static bool CheckCircle(Vec2 centre, float radius, LayerMask mask = kRayLayers);
    /// All of them, oldest first.
    static std::vector<Ref<Collider>> OverlapCircleAll(Vec2 centre, float radius, LayerMask mask = kRayLayers);
    static std::vector<Ref<Collider>> OverlapBoxAll(const Rect& box, LayerMask mask = kRayLayers);

    /// Lets two colliders pass through each other without any contact, for as long as both exist.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    /// Changes the collision matrix.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    /// Whether the matrix, the layers that each passes through and the ignored pairs allow a contact.
    static bool CanTouch(const Collider& a, const Collider& b);
    static const LayerTable& Layers();

private:
    friend struct physics::Space;

    void Simulate() override;

    LayerTable layers;
    std::unique_ptr<physics::Space> space;
};

}  // namespace engine
