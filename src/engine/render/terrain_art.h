#pragma once

#include <string>
#include <vector>

#include "engine/content/cell_receiver.h"
#include "engine/render/drawable.h"
#include "engine/render/picture.h"

namespace engine {

/// The six pictures `regions/NAME/ground_*`. Walls and corners are drawn facing left, and mirrored for the right.
struct GroundPictures {
    static GroundPictures FromContent(const Node& region);

    Picture fill, top, side, bottom, corner, cornerBottom;
};

/// Dresses a grid of cells as ground: a fill that darkens with depth, edges and corners. Ground that touches the
/// sides or the bottom of a scene's map runs on beyond it, so that no camera sees the world end.
class TerrainArt : public Drawable, public CellReceiver {
public:
    GroundPictures region;
    Cells cells;          ///< From the scene's map, or a template's own grid.
    bool runsOn = false;  ///< Beyond the sides and the bottom. A map's ground does.
    /// Multiplies the fill from `shadeDepth` units under the nearest surface.
    Color shade = {0.45f, 0.42f, 0.55f};
    float shadeDepth = 3.5f;
    /// Off for scenery, whose upper edge would be taken for a floor.
    bool hasSurface = true;

    void SetCells(const Cells& mapCells) override;

    void Draw(Painter& painter) override;
    void Warm(Painter& painter) override;

private:
    /// Columns and rows, up to but without `right` and `top`.
    struct CellRange {
        int left, bottom, right, top;
    };

    bool IsSolid(int x, int y) const;
    CellRange VisibleCells(const Painter& painter) const;

    void MeasureDarkness();
    float DistanceToAir(int x, int y) const;
    /// At a cell's bottom left corner, from 0 to 1.
    float DarknessAt(int x, int y) const;

    void DrawFill(Painter& painter, const CellRange& range) const;
    void DrawFillBlock(Painter& painter, int left, int right, int y) const;
    /// `facing` is 1 for up or right and -1 for down or left.
    void DrawLevelEdges(Painter& painter, const CellRange& range, const Picture& picture, int facing) const;
    void DrawWalls(Painter& painter, const CellRange& range, int facing) const;
    /// Lets an edge that ends in a hollow corner run on into the ground and fade, where it would be cut off hard.
    void DrawFadingEnd(Painter& painter, const Picture& picture, const Rect& tile, const Rect& end, Vec2 onwards) const;
    void DrawCorners(Painter& painter, const CellRange& range, const Picture& picture, int facing) const;

    CellRange measured{};
    /// For every corner in `measured`, row by row from the bottom; worked out when first drawn.
    std::vector<float> darkness;
};

}  // namespace engine
