#pragma once

#include <vector>

#include "engine/core/node.h"

namespace engine {

/// The cells of a scene's map that hold one symbol. Cell (0, 0) is the bottom left one; its bottom left corner is the
/// position of the object that gets them, and it is one unit square.
struct Cells {
    int width = 0;
    int height = 0;
    /// Row by row from the bottom.
    std::vector<bool> filled;

    /// Rows of text from the top, in which anything but a dot or a space is filled.
    static Cells FromContent(const Node& node);

    /// Everything outside the map is empty.
    bool At(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height && filled[y * width + x]; }
};

/// For a component that is made once for a map symbol and given all of its cells, before its create step.
/// If it also describes them as a field, a template can draw a grid of its own.
class CellReceiver {
public:
    virtual void SetCells(const Cells& cells) = 0;

protected:
    ~CellReceiver() = default;
};

}  // namespace engine
