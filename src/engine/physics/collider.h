#pragma once

#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/layers.h"
#include "engine/physics/shape.h"

namespace engine {

class Body;

namespace physics {
class ContactBook;
struct Presence;
}  // namespace physics

/// An area that follows its object's pose and scale. A solid one blocks bodies and reports collisions; a trigger
/// lets everything through and reports what overlaps it.
///
/// Contacts go to the objects of both colliders, and to those of their bodies. Colliders of one body never touch each
/// other, and neither do two that have no body and have never moved.
class Collider : public Component {
public:
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value) { Change(isTrigger, value); }
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value) { Change(offset, value); }
    /// Two surfaces rub with the geometric mean of their frictions, so one at 0 slides along anything.
    float Friction() const { return friction; }
    void SetFriction(float value) { Change(friction, value); }
    /// The share of its speed that a body keeps when it rebounds; the greater of the two counts.
    float Bounce() const { return bounce; }
    void SetBounce(float value) { Change(bounce, value); }
    /// Holds up what lands on top, and lets through what comes from below or from the side.
    bool IsOneWay() const { return isOneWay; }
    void SetOneWay(bool value) { isOneWay = value; }
    /// Layers that it passes through whatever the collision matrix says, for a sensor that has no business with
    /// a crowd it stands in.
    LayerMask PassesThrough() const { return passesThrough; }
    void SetPassesThrough(LayerMask value);

    /// Whether it is of exactly this kind: `other.Is<CircleCollider>()`.
    template <class Kind>
    bool Is() const {
        return typeid(*this) == typeid(Kind);
    }

    /// The nearest body on its object or above it.
    Ref<Body> AttachedBody() const;
    /// The upright rectangle around it in the world.
    Rect Bounds() const;

    /// Its area on an object of this scale that is neither moved nor turned.
    virtual std::vector<Shape> Shapes(Vec2 scale) const = 0;
    /// Closed lines with the solid on their left. If there are any, bodies meet these and not the shapes.
    virtual std::vector<Path> Outlines(Vec2 /*scale*/) const { return {}; }

protected:
    /// Sets a value that the collider's form depends on.
    template <class Value>
    void Change(Value& field, const Value& value) {
        if (field == value) return;
        field = value;
        MarkReshaped();
    }

    void MarkReshaped();
    /// Points given against the offset, on an object of this scale.
    Path Stretched(Path points, Vec2 scale) const;

private:
    friend class Body;
    friend class Physics;
    friend class physics::ContactBook;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { MarkStale(); }
    void OnReparented() override { MarkStale(); }
    void OnLayerChanged() override { MarkStale(); }

    void MarkStale();

    bool isTrigger = false;
    bool isOneWay = false;
    LayerMask passesThrough;
    Vec2 offset;
    float friction = 0.4f;
    float bounce = 0;
    std::vector<Ref<Collider>> ignored;
    physics::Presence* presence = nullptr;  ///< While it is running.
};

class BoxCollider final : public Collider {
public:
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { Change(size, value); }

    std::vector<Shape> Shapes(Vec2 scale) const override;

private:
    Vec2 size{1, 1};
};

/// Stays round under an uneven scale, growing with the greater one.
class CircleCollider final : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }

    std::vector<Shape> Shapes(Vec2 scale) const override;

private:
    float radius = 0.5f;
};

/// A box with its two shorter sides rounded off.
class CapsuleCollider final : public Collider {
public:
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { Change(size, value); }
    /// For those that come in crowds: other solids meet it as one eight-sided piece. The round form takes three, and
    /// Box2D weighs every piece against every other that it overlaps. Queries and triggers find it round either way.
    bool IsFaceted() const { return isFaceted; }
    void SetFaceted(bool value) { Change(isFaceted, value); }

    std::vector<Shape> Shapes(Vec2 scale) const override;

private:
    Vec2 size{1, 2};
    bool isFaceted = false;
};

/// Any polygon that does not cross itself.
class PolygonCollider final : public Collider {
public:
    const Path& Points() const { return points; }
    void SetPoints(const Path& value) { Change(points, value); }

    std::vector<Shape> Shapes(Vec2 scale) const override;

private:
    Path points;
};

/// An open line through its points, without thickness.
class EdgeCollider final : public Collider {
public:
    const Path& Points() const { return points; }
    void SetPoints(const Path& value) { Change(points, value); }

    std::vector<Shape> Shapes(Vec2 scale) const override;

private:
    Path points{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
