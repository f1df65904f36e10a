#pragma once

#include <vector>

#include "engine/content/cell_receiver.h"
#include "engine/core/math.h"

namespace engine {

/// The corners of every border between filled and empty cells, as closed lines with the filled side on their left.
/// Cells that meet only at a corner are not joined there.
std::vector<std::vector<Vec2>> TraceOutlines(const Cells& cells);

/// A few rectangles that cover exactly the filled cells.
std::vector<Rect> MergeIntoBlocks(Cells cells);

}  // namespace engine
