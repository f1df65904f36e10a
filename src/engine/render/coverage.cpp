/*
 * Keeps one bit for each covered pixel and cuts boxes down to the parts that still show. A row is
 * split into cells of 16 pixels, each a single word, so adding and testing handle 16 pixels at
 * once. Uncovered walks down in bands of 16 rows, joins neighbouring cells that show into runs,
 * and lets equal runs of touching bands grow into one piece.
 */
#include "engine/render/coverage.h"

#include <algorithm>

#include "engine/render/geometry.h"

namespace engine {
namespace {

/// The pixels whose centres lie in a box: up to but without `right` and `bottom`.
struct Pixels {
    // Rounding finds the first pixel whose centre is inside: 2.4 gives 2, with its centre at 2.5,
    // while 2.6 gives 3.
    explicit Pixels(const Rect& box)
        : left(RoundToInt(box.min.x)),
          top(RoundToInt(box.min.y)),
          right(RoundToInt(box.max.x)),
          bottom(RoundToInt(box.max.y)) {}

    /// One bit for each of them among `count` columns from `first`.
    unsigned BitsIn(int first, int count) const {
        // The ones below the end less the ones below the start. Columns 5 up to 20 in the cell
        // from 0 give 2^16 - 2^5, so bits 5 to 15.
        return (1u << Clamp(right - first, 0, count)) - (1u << Clamp(left - first, 0, count));
    }

    int left, top, right, bottom;
};

}  // namespace

void Coverage::Reset(Vec2 screenSize) {
    screen = {{0, 0}, screenSize};
    columns = CeilToInt(screenSize.x / kCell);
    bits.assign(static_cast<size_t>(columns) * CeilToInt(screenSize.y), 0);
}

void Coverage::Add(const Rect& box) {
    // Clipping to the screen also keeps the indices below within the bits.
    const Rect shown = Intersection(box, screen);
    if (!HasArea(shown)) return;

    const Pixels pixels(shown);
    for (int column = pixels.left / kCell; column * kCell < pixels.right; ++column) {
        const auto covered = static_cast<CellRow>(pixels.BitsIn(column * kCell, kCell));
        for (int y = pixels.top; y < pixels.bottom; ++y) bits[y * columns + column] |= covered;
    }
}

const std::vector<Rect>& Coverage::Uncovered(const Rect& box) {
    pieces.clear();
    const Rect shown = Intersection(box, screen);
    if (!HasArea(shown)) return pieces;

    const Pixels pixels(shown);
    // Bands start at multiples of 16, so a top of 20 starts in the band from 16.
    for (int band = pixels.top / kCell * kCell; band < pixels.bottom; band += kCell) {
        const int top = std::max(band, pixels.top), bottom = std::min(band + kCell, pixels.bottom);
        const auto shows = [&](int column) {
            return !IsCovered(column, top, bottom, static_cast<CellRow>(pixels.BitsIn(column * kCell, kCell)));
        };
        ForEachRun(pixels.left / kCell, (pixels.right + kCell - 1) / kCell, shows, [&](int first, int end) {
            // Whole cells would stick out at the rim of the box, so the run is clipped to it.
            AddPiece(Intersection(shown, {GridPoint(first * kCell, band), GridPoint(end * kCell, band + kCell)}));
        });
    }
    return pieces;
}

bool Coverage::IsCovered(int column, int top, int bottom, CellRow wanted) const {
    for (int y = top; y < bottom; ++y) {
        if ((bits[y * columns + column] & wanted) != wanted) return false;
    }
    return true;
}

void Coverage::AddPiece(const Rect& piece) {
    const auto continued = std::ranges::find_if(pieces, [&](const Rect& earlier) {
        // Exact comparison works, since the edges come from the same grid lines or the same
        // clipped box.
        return earlier.max.y == piece.min.y && earlier.min.x == piece.min.x && earlier.max.x == piece.max.x;
    });
    if (continued == pieces.end()) return pieces.push_back(piece);
    continued->max.y = piece.max.y;
}

}  // namespace engine
