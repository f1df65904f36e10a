/*
 * Draws pictures as textured quads, asking the cache for a raster as fine as the screen calls for.
 * Plain and tiled pictures take the form that suits the current transform; sliced ones are nine
 * quads of the whole texture; figures are one quad for each cutout, under a transform of its own.
 * Visibility and alpha are tested before the cache is asked, so what cannot be seen costs no
 * raster.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/geometry.h"
#include "engine/render/painter.h"
#include "engine/render/picture_cache.h"

namespace engine {
namespace {

using Form = PictureCache::Form;

/// Tiles smaller than this on the screen are not worth the millions of quads they could take.
constexpr float kSmallestTilePixels = 2;

/// The four lines that cut one axis of a sliced picture into border, middle and border.
std::array<float, 4> Cuts(float from, float to, float firstBorder, float lastBorder) {
    // From 0 to 10 with borders 2 and 3 the lines are 0, 2, 7 and 10.
    return {from, from + firstBorder, to - lastBorder, to};
}

/// How much larger than its own size a picture is when it covers `area`.
float Stretch(const Picture& picture, const Rect& area) {
    const Vec2 own = picture.Bounds().Size();
    // The greater of the two axes, so neither is blurred: a picture 2 by 1 over 6 by 2 gives 3. A
    // mirrored area counts by its absolute size.
    return std::max(std::abs(area.Size().x) / own.x, std::abs(area.Size().y) / own.y);
}

/// Where `shown`, which lies within the patch's place in the picture, is in the texture.
Rect TexelsOf(const Raster::Patch& patch, const Rect& shown) {
    if (patch.texel == patch.uv) return shown;
    const Vec2 size = patch.uv.Size();
    const auto share = [&](Vec2 at) {
        return Vec2{(at.x - patch.uv.min.x) / size.x, (at.y - patch.uv.min.y) / size.y};
    };
    // A patch at 0.5 to 1 in the picture and 0 to 0.25 in the texture, shown from 0.75 to 1, gives
    // shares 0.5 to 1 and texels 0.125 to 0.25.
    return Portion(patch.texel, {share(shown.min), share(shown.max)});
}

}  // namespace

const Texture& Painter::TextureOf(const Picture& picture, float pixelsPerUnit) {
    static const Texture none;
    return picture ? pictures->Get(picture, Form::Whole, pixelsPerUnit).texture : none;
}

const Raster& Painter::RasterToDraw(const Picture& picture, float pixelsPerUnit) {
    // The same test decides the branch in `DrawRegion`, so the transform must not change between
    // the two calls.
    return pictures->Get(picture, PictureCache::FormToDraw(IsUpright(transform)), pixelsPerUnit);
}

void Painter::DrawRegion(const Raster& raster, const Rect& area, const Rect& uv, Color color, Blend blend) {
    // Turned patches would meet with hairline cracks where one patch's corner lies on another's edge.
    if (!IsUpright(transform)) return DrawQuad(raster.texture, Portion(area, uv), uv, color, blend);

    // Only full-strength normal drawing may turn a solid patch opaque; an additive one has to let
    // what is under it through.
    const bool covers = blend == Blend::Normal && color.a >= 1;
    for (const Raster::Patch& patch : raster.patches) {
        const Rect shown = Intersection(patch.uv, uv);
        if (!HasArea(shown)) continue;
        DrawQuad(raster.texture, Portion(area, shown), TexelsOf(patch, shown), color,
                 covers && patch.opaque ? Blend::Opaque : blend);
    }
}

void Painter::Draw(const Picture& picture, Color color, Blend blend) {
    Draw(picture, picture.Bounds(), color, blend);
}

void Painter::Draw(const Picture& picture, const Rect& area, Color color, Blend blend) {
    if (!picture || color.a <= 0 || !CanSee(area)) return;
    DrawRegion(RasterToDraw(picture, PixelsPerUnit() * Stretch(picture, area)), area, kWholeTexture, color, blend);
}

void Painter::DrawSliced(const Picture& picture, const Rect& area, float borderScale, Color color) {
    const Picture::Borders slice = picture.Slice();
    const Vec2 borders = {slice.left + slice.right, slice.bottom + slice.top};
    if (borders == Vec2{}) return Draw(picture, area, color);
    if (color.a <= 0 || !HasArea(area) || !CanSee(area)) return;

    const Texture& texture = TextureOf(picture, PixelsPerUnit() * borderScale);
    // Borders that do not fit shrink together: 2 and 2 across an area 3 wide get scale 0.75 and
    // leave no middle. An axis without borders divides by 0, and the infinity loses to the other
    // values.
    const float scale = std::min({borderScale, area.Size().x / borders.x, area.Size().y / borders.y});
    const Vec2 own = picture.Bounds().Size();
    const auto x = Cuts(area.min.x, area.max.x, slice.left * scale, slice.right * scale);
    const auto y = Cuts(area.min.y, area.max.y, slice.bottom * scale, slice.top * scale);
    const auto u = Cuts(0, 1, slice.left / own.x, slice.right / own.x);
    const auto v = Cuts(0, 1, slice.bottom / own.y, slice.top / own.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            DrawQuad(texture, {{x[column], y[row]}, {x[column + 1], y[row + 1]}},
                     {{u[column], v[row]}, {u[column + 1], v[row + 1]}}, color);
        }
    }
}

void Painter::DrawTiled(const Picture& picture, const Rect& area, const Rect& tile, Color color, Blend blend) {
    const Rect shown = Intersection(area, VisibleArea());
    const Vec2 size = tile.Size();
    // Also turns away flat tiles, by whose size `ForEachTile` would divide.
    const bool tilesShow = std::min(size.x, size.y) * SmallestScale(transform) >= kSmallestTilePixels;
    if (!picture || color.a <= 0 || !HasArea(shown) || !tilesShow) return;

    const Raster& raster = RasterToDraw(picture, PixelsPerUnit() * Stretch(picture, tile));
    ForEachTile(shown, tile, [&](const Rect& copy, const Rect& uv) { DrawRegion(raster, copy, uv, color, blend); });
}

void Painter::DrawFigure(const Picture& picture, std::span<const PartPose> poses, Color color, Blend blend) {
    // A limb may reach well outside the picture of the figure at rest.
    const Rect bounds = picture.Bounds();
    if (color.a <= 0 || !CanSee({bounds.min - bounds.Size(), bounds.max + bounds.Size()})) return;

    const Raster& raster = pictures->Get(picture, Form::Parts, PixelsPerUnit());
    // A part's pose is relative to the whole figure, so it starts from this copy and not from the
    // part before; the caller's transform is put back at the end.
    const Affine figure = transform;
    for (const Raster::Cutout& cutout : raster.cutouts) {
        const PartPlacement placement = picture.Place(cutout.part, poses);
        transform = figure * placement.transform;
        DrawQuad(raster.texture, cutout.area, cutout.uv, color.WithAlpha(color.a * placement.alpha), blend);
    }
    transform = figure;
}

}  // namespace engine
