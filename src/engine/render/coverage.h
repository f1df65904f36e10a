#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Which pixels of the screen are already hidden by something solid. Boxes are in pixels.
class Coverage {
public:
    /// Nothing is covered.
    void Reset(Vec2 screenSize);
    /// Covers the pixels whose centres lie in the box.
    void Add(const Rect& box);
    /// A few boxes, none overlapping, that hold all of `box` that is on the screen and not covered, and a little more.
    /// They last until the next call.
    const std::vector<Rect>& Uncovered(const Rect& box);

private:
    /// One bit for each pixel in a row of a square cell. Boxes are cut only between cells.
    using CellRow = std::uint16_t;
    static constexpr int kCell = 16;

    bool IsCovered(int column, int top, int bottom, CellRow wanted) const;
    void AddPiece(const Rect& piece);

    Rect screen;
    int columns = 0;
    std::vector<CellRow> bits;
    std::vector<Rect> pieces;
};

}  // namespace engine
