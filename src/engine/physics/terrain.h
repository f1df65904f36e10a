#pragma once

#include "engine/content/cell_receiver.h"
#include "engine/physics/collider.h"

namespace engine {

/// The filled cells of a grid as one collider. Bodies meet its merged outlines, so nothing catches on a joint between
/// cells; queries and triggers find it solid all the way through.
class Terrain final : public Collider, public CellReceiver {
public:
    const Cells& Grid() const { return cells; }
    void SetCells(const Cells& value) override;

    std::vector<Shape> Shapes(Vec2 scale) const override;
    std::vector<Path> Outlines(Vec2 scale) const override;

private:
    Cells cells;
};

}  // namespace engine
