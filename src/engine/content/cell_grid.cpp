#include "engine/content/cell_grid.h"

namespace engine {
namespace {

/// One side of a filled cell, walked with that cell on the left.
struct Side {
    int x;
    int y;
    int dx;
    int dy;

    bool operator==(const Side&) const = default;

    Vec2 End() const { return {x + (1 + dx + dy) / 2.0f, y + (1 + dy - dx) / 2.0f}; }

    Side Next(const Cells& cells) const {
        if (!cells.At(x + dx, y + dy)) return {x, y, -dy, dx};
        if (!cells.At(x + dx + dy, y + dy - dx)) return {x + dx, y + dy, dx, dy};
        return {x + dx + dy, y + dy - dx, dy, -dx};
    }
};

/// Follows a border once round, and crosses off the undersides of cells that it passes.
std::vector<Vec2> Trace(const Cells& cells, Side start, std::vector<bool>& tracedUndersides) {
    std::vector<Vec2> corners;
    Side side = start;
    do {
        if (side.dx == 1) tracedUndersides[side.y * cells.width + side.x] = true;
        const Side next = side.Next(cells);
        if (next.dx != side.dx) corners.push_back(side.End());
        side = next;
    } while (side != start);
    return corners;
}

bool IsRunFilled(const Cells& cells, int left, int right, int y) {
    while (left < right && cells.At(left, y)) ++left;
    return left == right;
}

/// Empties and returns a block that has its bottom left corner in this cell.
Rect TakeBlock(Cells& cells, int left, int bottom) {
    int right = left;
    while (cells.At(right, bottom)) ++right;
    int top = bottom;
    for (; IsRunFilled(cells, left, right, top); ++top) {
        for (int x = left; x < right; ++x) cells.filled[top * cells.width + x] = false;
    }
    return {Vec2(left, bottom), Vec2(right, top)};
}

}  // namespace

std::vector<std::vector<Vec2>> TraceOutlines(const Cells& cells) {
    // Every border, that of a cave too, runs along the underside of some cell.
    std::vector<bool> tracedUndersides(cells.filled.size());
    std::vector<std::vector<Vec2>> outlines;
    for (int y = 0; y < cells.height; ++y) {
        for (int x = 0; x < cells.width; ++x) {
            if (!cells.At(x, y) || cells.At(x, y - 1) || tracedUndersides[y * cells.width + x]) continue;
            outlines.push_back(Trace(cells, {x, y, 1, 0}, tracedUndersides));
        }
    }
    return outlines;
}

std::vector<Rect> MergeIntoBlocks(Cells cells) {
    std::vector<Rect> blocks;
    for (int y = 0; y < cells.height; ++y) {
        for (int x = 0; x < cells.width; ++x) {
            if (cells.At(x, y)) blocks.push_back(TakeBlock(cells, x, y));
        }
    }
    return blocks;
}

}  // namespace engine
