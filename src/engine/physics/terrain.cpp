/*
 * Gives the same cells in two forms, boxes from merged blocks and traced outlines, both at the
 * scale asked for. New cells mark the collider as reshaped.
 */
#include "engine/physics/terrain.h"

#include <algorithm>

#include "engine/content/cell_grid.h"
#include "engine/core/describe.h"

namespace engine {

DESCRIBE(Terrain, BASE(Collider), PROPERTY(cells, Grid, SetCells));

void Terrain::SetCells(const Cells& value) {
    cells = value;
    MarkReshaped();
}

std::vector<Shape> Terrain::Shapes(Vec2 scale) const {
    std::vector<Shape> shapes;
    for (const Rect& block : MergeIntoBlocks(cells)) {
        shapes.push_back(BoxShape((block.Center() + Offset()) * scale, block.Size() * scale));
    }
    return shapes;
}

std::vector<Path> Terrain::Outlines(Vec2 scale) const {
    const bool isMirrored = scale.x * scale.y < 0;
    std::vector<Path> outlines = TraceOutlines(cells);
    for (Path& outline : outlines) {
        outline = Stretched(std::move(outline), scale);
        // Mirroring one axis swaps the way round that the corners run, and this restores it. A
        // scale of -1 on both axes is a half turn and needs no change.
        if (isMirrored) std::ranges::reverse(outline);
    }
    return outlines;
}

}  // namespace engine
