/*
 * Draws a grid of solid cells as shaded ground with edges, walls and corners wherever a solid cell
 * meets air. Darkness is measured once for the grid's corners, on the first draw after the cells
 * are set, and then looked up while the fill is drawn. Each frame visits just the cells in or near
 * the view, laying the fill first and the trimmings over it. The passes share the painter's
 * transform, so those that move it put it back.
 */
#include "engine/render/terrain_art.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/describe.h"
#include "engine/render/geometry.h"
#include "engine/render/painter.h"
#include "engine/render/picture_cache.h"

namespace engine {
namespace {

/// Grass and roots reach at most this many cells out of their own.
constexpr int kOverhang = 2;
/// How far ground runs on beyond the map, in cells.
constexpr int kRunOn = 200;
// In cells, how far an edge runs on into the ground beside it while it fades out.
constexpr float kFadingEndLength = 0.35f;

/// Tiles a picture over an area with a colour that changes from corner to corner.
void DrawShaded(Painter& painter, const Picture& picture, const Rect& area, const Rect& tile, Blend blend,
                FunctionRef<Color(Vec2)> colorAt) {
    const Texture& texture = painter.TextureOf(picture, painter.PixelsPerUnit());
    const auto corner = [&](Vec2 at, Vec2 uv) { return Vertex{at, uv, colorAt(at)}; };
    ForEachTile(area, tile, [&](const Rect& copy, const Rect& uv) {
        const Rect piece = Intersection(area, copy);
        // The colour is asked for at the four corners of each piece and blended in between, so a
        // change within a piece would not show.
        const Vertex corners[] = {corner(piece.min, uv.min), corner({piece.max.x, piece.min.y}, {uv.max.x, uv.min.y}),
                                  corner(piece.max, uv.max), corner({piece.min.x, piece.max.y}, {uv.min.x, uv.max.y})};
        painter.DrawTriangles(texture, corners, Painter::kQuadOrder, blend);
    });
}

/// Puts a picture that was drawn facing left on a corner of the grid.
Affine Facing(int facing, Vec2 corner) {
    // A facing of -1 leaves the picture as drawn, and 1 mirrors it.
    return Affine::From(corner, 0, {static_cast<float>(-facing), 1});
}

}  // namespace

DESCRIBE(TerrainArt, BASE(Drawable), FIELDS(region, cells, runsOn, shade, shadeDepth, hasSurface));

GroundPictures GroundPictures::FromContent(const Node& region) {
    const auto load = [&](std::string_view piece) {
        const std::string name = fmt::format("regions/{}/ground_{}", region.AsString(), piece);
        return Picture::FromContent(Node::Scalar(name, region.Where()));
    };
    return {load("fill"), load("top"), load("side"), load("bottom"), load("corner"), load("corner_bottom")};
}

void TerrainArt::SetCells(const Cells& mapCells) {
    cells = mapCells;
    runsOn = true;
    // An empty list makes the next `Draw` measure again; the old values would not fit the new
    // cells.
    darkness.clear();
}

bool TerrainArt::IsSolid(int x, int y) const {
    // The outer columns repeat sideways and the lowest row downwards: (-5, -3) asks for (0, 0).
    // Upwards nothing is repeated.
    return runsOn ? cells.At(Clamp(x, 0, cells.width - 1), std::max(y, 0)) : cells.At(x, y);
}

TerrainArt::CellRange TerrainArt::VisibleCells(const Painter& painter) const {
    const int beyond = runsOn ? kRunOn : 0;
    // Ground that runs on does so to the left, to the right and below, but not above.
    const Rect ground = {GridPoint(-beyond, -beyond), GridPoint(cells.width + beyond, cells.height)};
    const Rect view = painter.VisibleArea();
    const Vec2 margin = GridPoint(kOverhang, kOverhang);
    // The view is widened because a cell just outside it may have grass or roots that reach in.
    const Rect shown = Intersection(ground, {view.min - margin, view.max + margin});
    // Rounded outwards, with the right and top ends exclusive: 1.5 to 12.2 becomes cells 1 to 12,
    // held as 1 and 13.
    return {FloorToInt(shown.min.x), FloorToInt(shown.min.y), CeilToInt(shown.max.x), CeilToInt(shown.max.y)};
}

/// Further outside the map than the shade reaches nothing changes any more, so that much is measured too.
void TerrainArt::MeasureDarkness() {
    const int reach = std::max(CeilToInt(shadeDepth), 0);
    // Corners are measured, not cells, hence the extra 1. A map of 10 by 6 with a reach of 2 has
    // columns -2 to 12 and rows -2 to 6, which makes 135 values.
    measured = {-reach, -reach, cells.width + reach + 1, cells.height + 1};
    for (int y = measured.bottom; y < measured.top; ++y) {
        for (int x = measured.left; x < measured.right; ++x) {
            const float depth = InverseLerp(0, shadeDepth, DistanceToAir(x, y));
            // Eases the shade in and out: 0.25 becomes about 0.16, while 0, 0.5 and 1 stay as they
            // are. Values are stored row by row from the bottom, as `DarknessAt` expects.
            darkness.push_back(depth * depth * (3 - 2 * depth));
        }
    }
}

// Measures from the grid corner at (x, y), not from a cell's middle. Cell (x, y) is the one up and
// to the right of that corner.
float TerrainArt::DistanceToAir(int x, int y) const {
    if (!IsSolid(x, y)) return 0;
    const int reach = CeilToInt(shadeDepth);
    // Starting at the full depth caps the result, so deeper ground is all equally dark.
    float nearest = shadeDepth;
    for (int row = -reach; row < reach; ++row) {
        for (int column = -reach; column < reach; ++column) {
            if (IsSolid(x + column, y + row)) continue;
            // The distance is to the cell's nearest point. Columns -1 and 0 both touch the corner
            // and count 0, while columns 2 and -3 both count 2.
            nearest = std::min(nearest, GridPoint(std::max(column, -column - 1), std::max(row, -row - 1)).Length());
        }
    }
    return nearest;
}

float TerrainArt::DarknessAt(int x, int y) const {
    // Corners beyond the measured area take the value at its rim, which is what lets ground run on
    // without being measured further.
    const int column = Clamp(x, measured.left, measured.right - 1) - measured.left;
    const int row = Clamp(y, measured.bottom, measured.top - 1) - measured.bottom;
    return darkness[row * (measured.right - measured.left) + column];
}

void TerrainArt::Draw(Painter& painter) {
    EnterObjectSpace(painter);
    if (!region.fill || !HasArea(painter.VisibleArea())) return;
    // Must come before `DrawFill`, which reads the darkness.
    if (darkness.empty()) MeasureDarkness();

    const CellRange range = VisibleCells(painter);
    // The fill goes first because the edges are blended over it, and the surface goes last so that
    // it covers the tops of the walls.
    DrawFill(painter, range);
    DrawWalls(painter, range, -1);
    DrawWalls(painter, range, 1);
    DrawLevelEdges(painter, range, region.bottom, -1);
    DrawCorners(painter, range, region.cornerBottom, -1);
    if (!hasSurface) return;
    DrawLevelEdges(painter, range, region.top, 1);
    DrawCorners(painter, range, region.corner, 1);
}

void TerrainArt::Warm(Painter& painter) {
    // The density asked for below depends on the transform set here.
    EnterObjectSpace(painter);
    PictureCache& cache = painter.Pictures();
    const float pixelsPerUnit = painter.PixelsPerUnit();
    // The fill and the fading ends of the sides are shaded from corner to corner, which takes whole textures; the
    // sides' whole texture serves their tiles too.
    for (const Picture& picture : {region.fill, region.side}) {
        cache.Request(picture, PictureCache::Form::Whole, pixelsPerUnit);
    }
    for (const Picture& picture : {region.top, region.side, region.bottom, region.corner, region.cornerBottom}) {
        cache.Request(picture, pixelsPerUnit);
    }
}

/// Neighbouring cells that are shaded alike are drawn as one block.
void TerrainArt::DrawFill(Painter& painter, const CellRange& range) const {
    for (int y = range.bottom; y < range.top; ++y) {
        const auto isEven = [&](int x) {
            // Left and right corners must match both below and above, so the shade may change
            // upwards but not sideways. Runs of such cells can then be stretched into one block
            // with no visible difference.
            return IsSolid(x, y) && DarknessAt(x, y) == DarknessAt(x + 1, y) &&
                   DarknessAt(x, y + 1) == DarknessAt(x + 1, y + 1);
        };
        ForEachRun(range.left, range.right, isEven,
                   [&](int left, int right) { DrawFillBlock(painter, left, right, y); });
        for (int x = range.left; x < range.right; ++x) {
            // The other solid cells have a sideways change of shade, which needs corners of their
            // own.
            if (IsSolid(x, y) && !isEven(x)) DrawFillBlock(painter, x, x + 1, y);
        }
    }
}

void TerrainArt::DrawFillBlock(Painter& painter, int left, int right, int y) const {
    // A colour that lets nothing through needs no blending.
    const Blend blend = color.a >= 1 ? Blend::Opaque : Blend::Normal;
    // The tile is anchored at the grid's origin rather than at the block, so that the pattern
    // carries on from one block to the next.
    const Rect tile = {{0, 0}, region.fill.Bounds().Size()};
    // Corner positions come as floats and are rounded back to the grid corner whose darkness was
    // measured.
    DrawShaded(painter, region.fill, {GridPoint(left, y), GridPoint(right, y + 1)}, tile, blend,
               [&](Vec2 at) { return color * Lerp(kWhite, shade, DarknessAt(RoundToInt(at.x), RoundToInt(at.y))); });
}

void TerrainArt::DrawLevelEdges(Painter& painter, const CellRange& range, const Picture& picture, int facing) const {
    for (int y = range.bottom; y < range.top; ++y) {
        // The face is the cell's upper or lower side: for row 3 it lies at 4 when facing up and at
        // 3 when facing down.
        const Vec2 face = GridPoint(0, facing > 0 ? y + 1 : y);
        const Rect tile = {picture.Bounds().min + face, picture.Bounds().max + face};
        // Bare means solid with air on the side faced.
        const auto isBare = [&](int x) { return IsSolid(x, y) && !IsSolid(x, y + facing); };
        ForEachRun(range.left, range.right, isBare, [&](int left, int right) {
            const Rect strip = {{static_cast<float>(left), tile.min.y}, {static_cast<float>(right), tile.max.y}};
            painter.DrawTiled(picture, strip, tile, color);
            // Where solid ground carries on beside the run, the edge fades into it instead of
            // stopping short. Where air follows, `DrawCorners` finishes the end.
            if (IsSolid(left - 1, y))
                DrawFadingEnd(painter, picture, tile, {strip.min, {strip.min.x, strip.max.y}}, kLeft);
            if (IsSolid(right, y))
                DrawFadingEnd(painter, picture, tile, {{strip.max.x, strip.min.y}, strip.max}, kRight);
        });
    }
}

void TerrainArt::DrawWalls(Painter& painter, const CellRange& range, int facing) const {
    // Kept so that each wall is placed from the same starting transform; otherwise the moves would
    // add up.
    const Affine grid = painter.Transform();
    const Rect tile = region.side.Bounds();
    for (int x = range.left; x < range.right; ++x) {
        const auto isBare = [&](int y) { return IsSolid(x, y) && !IsSolid(x + facing, y); };
        ForEachRun(range.bottom, range.top, isBare, [&](int bottom, int top) {
            // Only x is moved, so strips and tiles keep the map's own heights, and the pattern
            // lines up between walls.
            painter.SetTransform(grid * Facing(facing, GridPoint(facing > 0 ? x + 1 : x, 0)));
            const Rect strip = {{tile.min.x, static_cast<float>(bottom)}, {tile.max.x, static_cast<float>(top)}};
            painter.DrawTiled(region.side, strip, tile, color);
            if (IsSolid(x, bottom - 1))
                DrawFadingEnd(painter, region.side, tile, {strip.min, {strip.max.x, strip.min.y}}, kDown);
            if (IsSolid(x, top))
                DrawFadingEnd(painter, region.side, tile, {{strip.min.x, strip.max.y}, strip.max}, kUp);
        });
    }
    painter.SetTransform(grid);
}

// `end` is the strip's last line, with no thickness along `onwards`, so either of its corners can
// serve to measure from.
void TerrainArt::DrawFadingEnd(Painter& painter, const Picture& picture, const Rect& tile, const Rect& end,
                               Vec2 onwards) const {
    const Vec2 reach = onwards * kFadingEndLength;
    // Going left or down extends the minimum, going right or up the maximum, which keeps the
    // rectangle the right way round. An end at x = 5 going right covers 5 to 5.35.
    const Rect area = reach.x + reach.y > 0 ? Rect{end.min, end.max + reach} : Rect{end.min + reach, end.max};
    DrawShaded(painter, picture, area, tile, Blend::Normal,
               [&](Vec2 at) { return color.WithAlpha(color.a * (1 - Dot(at - end.min, onwards) / kFadingEndLength)); });
}

void TerrainArt::DrawCorners(Painter& painter, const CellRange& range, const Picture& picture, int facing) const {
    const Affine grid = painter.Transform();
    for (int y = range.bottom; y < range.top; ++y) {
        for (int x = range.left; x < range.right; ++x) {
            // A corner needs air both in the direction faced and beside the cell, so a cell
            // standing alone gets one on each side.
            if (!IsSolid(x, y) || IsSolid(x, y + facing)) continue;
            for (const int side : {-1, 1}) {
                if (IsSolid(x + side, y)) continue;
                painter.SetTransform(grid * Facing(side, GridPoint(side > 0 ? x + 1 : x, facing > 0 ? y + 1 : y)));
                painter.Draw(picture, color);
            }
        }
    }
    // The next pass takes the painter's transform as its grid, so the last corner's must not
    // remain.
    painter.SetTransform(grid);
}

}  // namespace engine
