#pragma once

#include "engine/core.h"

namespace engine {
class Body;
class EdgeCollider;
class Hinge;
class Line;
}  // namespace engine

namespace game {

/// A straight rope from its own object to a body that swings on a hinge, until a projectile cuts it.
class TwoPointsRope : public engine::Component {
public:
    /// The far end, on the hanging body.
    engine::Ref<engine::GameObject> endPoint;
    engine::Ref<engine::Line> rope;
    /// The trigger that projectiles meet.
    engine::Ref<engine::EdgeCollider> col;
    engine::Ref<engine::Body> targetRB;
    engine::Ref<engine::Hinge> joint;

    /// Where the far end was last drawn.
    engine::Vec2 lastPoint;

    void Redraw();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;
};

/// Lets a group of objects fall apart when the hero strikes it as a projectile himself.
class CollapseChilds : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
