#pragma once

#include <vector>

#include "engine/content/cell_receiver.h"
#include "engine/core.h"

namespace engine {
class Animator;
class Body;
class EdgeCollider;
class Line;
}  // namespace engine

namespace game {

/// A water surface that runs to the right of its object, and ripples when the hero falls in.
class Wave : public engine::Component {
public:
    static constexpr float STEP_PER_VERTEX = 0.2f;

    /// Only their distance counts: it is the surface's length.
    engine::Ref<engine::GameObject> APoint;
    engine::Ref<engine::GameObject> BPoint;
    engine::Ref<engine::EdgeCollider> lineCollider;
    engine::Ref<engine::Line> waterInLine;

    int size() const { return static_cast<int>(vertex.size()); }

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Draw();

    /// Against the surface's position.
    std::vector<engine::Vec2> vertex;
    std::vector<float> newHeight;
    std::vector<float> velocity;
};

/// Fills the water cells of a map with ponds, one for each stretch of surface.
class Ponds : public engine::Component, public engine::CellReceiver {
public:
    /// A pond one unit square, hanging from its top left corner. Its `Wave` is lengthened, and its child "Basin"
    /// stretched, to fit.
    engine::TemplateOf<Wave> pond;

    void SetCells(const engine::Cells& value) override { cells = value; }

private:
    void OnCreate() override;

    bool IsSurface(int x, int y) const { return cells.At(x, y) && !cells.At(x, y + 1); }
    int DepthAt(int x, int y) const;
    void AddPond(int left, int y);

    engine::Cells cells;
};

/// A falling drop that bursts on whatever it meets first.
class DWater : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Body> rb;

    void LateDestroy();

private:
    void OnTriggerEnter(engine::Collider& other) override;

    bool isTriggered = false;
};

}  // namespace game
