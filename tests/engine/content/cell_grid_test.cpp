/*
 * Small grids drawn as text are turned into outlines and into rectangular blocks, and both must
 * cover the same area as the filled cells.
 */
#include "engine/content/cell_grid.h"

#include <gtest/gtest.h>

#include "engine/physics/shape.h"

namespace {

using namespace engine;

TEST(CellGrid, OutlinesAndBlocksCoverExactlyTheFilledCells) {
    struct Case {
        const char* rows;
        std::size_t outlines;
        std::size_t corners;
    };
    // Two cells that touch only at a corner give two outlines. The closed ring gives an outer one
    // and one for its hole. In the last grid the hole meets the outside at a corner, so a single
    // outline of 10 corners runs round both.
    for (const Case& grid : {Case{"...", 0, 0}, Case{"###\n###", 1, 4}, Case{"#..\n###", 1, 6}, Case{"#.\n.#", 2, 8},
                             Case{"###\n#.#\n###", 2, 8}, Case{"##.\n#.#\n###", 1, 10}}) {
        SCOPED_TRACE(grid.rows);
        const Cells cells = Cells::FromContent(Node::Scalar(grid.rows));
        const auto outlines = TraceOutlines(cells);
        std::size_t corners = 0;
        float outlinedArea = 0;
        float blockArea = 0;
        for (const Path& outline : outlines) {
            corners += outline.size();
            // A hole counts as negative: the ring gives 9 - 1 = 8, its number of filled cells.
            outlinedArea += SignedArea(outline);
        }
        for (const Rect& block : MergeIntoBlocks(cells)) blockArea += block.Size().x * block.Size().y;

        EXPECT_EQ(outlines.size(), grid.outlines);
        EXPECT_EQ(corners, grid.corners);
        EXPECT_EQ(outlinedArea, std::count(cells.filled.begin(), cells.filled.end(), true));
        EXPECT_EQ(blockArea, outlinedArea);
    }
}

}  // namespace
