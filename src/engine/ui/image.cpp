/*
 * Draws images, outlines and sprites into boxes that are already placed on a canvas. An image
 * first works out the area its picture takes, which its scaling may make smaller or larger than
 * the box. It then draws that area either whole, inside a clip when a part has to be cut away, or
 * as a fan of triangles for a radial fill. Warming follows the same path up to the area, but only
 * requests the picture from the cache at the density it needs.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/render/geometry.h"
#include "engine/render/painter.h"
#include "engine/render/picture_cache.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"

namespace engine {
namespace {

constexpr float kHighlight = 0.2f;

// One border is enough, as the four widths are added up.
bool IsSliced(const Picture& picture) {
    const auto [left, top, right, bottom] = picture.Slice();
    return left + top + right + bottom > 0;
}

/// Where the ray at that fraction of a clockwise turn from the top leaves the unit square.
Vec2 SweepPoint(float turn) {
    // The ray is scaled until its longer component is 0.5, which puts its end on the edge of the
    // square. An eighth of a turn has equal components and so ends in the corner (1, 1).
    const Vec2 direction = kUp.Rotated(-360 * turn);
    return Vec2{0.5f, 0.5f} + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

void DrawPanel(Painter& painter, const Picture& picture, const Rect& area, Color color) {
    if (picture) painter.DrawSliced(picture, area, Canvas::kPixelsPerUnit, color);
}

void Image::Draw(Painter& painter, const Placed& placed) {
    const Color tint = color.WithAlpha(color.a) * placed.tint;
    if (tint.a <= 0 || fill <= 0 || !HasArea(placed.area)) return;

    const Rect area = PictureArea(placed.area);
    // A full radial image takes the ordinary way below, which also handles borders, the texture
    // offset and the pictures of a button; the sweep does none of these.
    if (fill < 1 && fillFrom == FillFrom::Radial) return DrawSweep(painter, area, tint);

    const bool isCut = fill < 1 || scaling == Scaling::Cover;
    // A covering picture reaches past the box, so it is clipped even when full, and its fill is
    // measured on the box. Otherwise the fill is measured on the picture's own area. A square
    // picture covering a box of 200 by 100 takes 200 by 200 and is clipped to 200 by 100.
    if (isCut) painter.PushClip(FilledPart(scaling == Scaling::Cover ? placed.area : area));
    DrawWhole(painter, area, tint);
    if (isCut) painter.PopClip();
}

void Image::Warm(Painter& painter, const Placed& placed) {
    if (!picture || !HasArea(placed.area)) return;
    const float slicedDensity = painter.PixelsPerUnit() * Canvas::kPixelsPerUnit;
    // Borders keep their own thickness whatever the size of the box, so a sliced picture needs one
    // density for all areas.
    painter.Pictures().Request(picture, IsSliced(picture) ? slicedDensity : Density(painter, PictureArea(placed.area)));
}

float Image::Density(const Painter& painter, const Rect& area) const {
    const Vec2 own = picture.Bounds().Size();
    // The axis that is stretched more decides. A picture of 2 by 1 units over an area of 200 by
    // 200 has ratios of 100 and 200, and 200 is used.
    return painter.PixelsPerUnit() * std::max(area.Size().x / own.x, area.Size().y / own.y);
}

Rect Image::PictureArea(const Rect& box) const {
    if (!picture || scaling == Scaling::Stretch) return box;
    const Vec2 own = picture.Bounds().Size();
    const float across = box.Size().x / own.x;
    const float up = box.Size().y / own.y;
    // For a picture of 4 by 2 in a box of 200 by 200 the ratios are 50 and 100: fitting gives 200
    // by 100, covering 400 by 200, both about the middle of the box.
    return Rect::Around(box.Center(), own * (scaling == Scaling::Fit ? std::min(across, up) : std::max(across, up)));
}

Rect Image::FilledPart(const Rect& box) const {
    // The empty share is taken off the side opposite the one the fill grows from. A quarter from
    // the left of a width of 200 moves the right edge in by 150.
    const Vec2 empty = box.Size() * (1 - fill);
    Rect part = box;
    if (fillFrom == FillFrom::Left) part.max.x -= empty.x;
    if (fillFrom == FillFrom::Right) part.min.x += empty.x;
    if (fillFrom == FillFrom::Bottom) part.max.y -= empty.y;
    if (fillFrom == FillFrom::Top) part.min.y += empty.y;
    return part;
}

void Image::DrawWhole(Painter& painter, const Rect& area, Color tint) const {
    if (!picture) return painter.Fill(area, tint);
    if (textureOffset != Vec2()) {
        // Whole pictures drop out of the offset, so the first tile starts less than one picture
        // before the area. An offset of 1.25 over a width of 200 shifts it by 50.
        const Vec2 shift = area.Size() * Vec2{Repeat(textureOffset.x, 1), Repeat(textureOffset.y, 1)};
        return painter.DrawTiled(picture, area, {area.min - shift, area.max - shift}, tint);
    }

    const Ref<Button> button = Get<Button>();
    const Picture look = button ? button->CurrentPicture() : Picture();
    DrawPanel(painter, look ? look : picture, area, tint);
    // A button that is only an icon has no picture for being pointed at, so it lights up.
    if (button && !look && button->CurrentLook() == Control::Look::Hover && !IsSliced(picture)) {
        painter.Draw(picture, area, tint.WithAlpha(tint.a * kHighlight), Blend::Additive);
    }
}

void Image::DrawSweep(Painter& painter, const Rect& area, Color tint) const {
    // The middle comes first, then points on the edge at every eighth of a turn, then the exact
    // end. The odd eighths are the corners of the square, without which the fan would cut them
    // off. A fill of 0.3 gives edge points at 0, 0.125, 0.25 and 0.3.
    std::vector<Vertex> corners;
    const auto add = [&](Vec2 uv) { corners.push_back({area.min + area.Size() * uv, uv, tint}); };
    add({0.5f, 0.5f});
    for (float turn = 0; turn < fill; turn += 1.0f / 8) add(SweepPoint(turn));
    add(SweepPoint(fill));

    std::vector<int> order;
    // Each triangle joins the middle to two neighbouring edge points, so five points make three
    // triangles.
    for (int i = 2; i < std::ssize(corners); ++i) order.insert(order.end(), {0, i - 1, i});
    painter.DrawTriangles(picture ? painter.TextureOf(picture, Density(painter, area)) : Texture(), corners, order);
}

void Outline::Draw(Painter& painter, const Placed& placed) {
    const Vec2 reach{width, width};
    DrawPanel(painter, picture, {placed.area.min - reach, placed.area.max + reach}, color * placed.tint);
}

void SpriteView::Draw(Painter& painter, const Placed& placed) {
    // The object must carry a `Sprite` as well, since it is used without a check.
    Sprite& sprite = *Get<Sprite>();
    const Vec2 flips{sprite.flipX ? -1.0f : 1.0f, sprite.flipY ? -1.0f : 1.0f};
    // Sprites measure in units and the canvas in pixels, so the scale converts between them; a
    // negative scale mirrors the sprite about its own origin.
    painter.SetTransform(placed.toScreen * Affine::From({}, 0, flips * Canvas::kPixelsPerUnit));
    if (sprite.picture.IsFigure()) {
        painter.DrawFigure(sprite.picture, sprite.Poses(), sprite.color * placed.tint);
    } else {
        painter.Draw(sprite.picture, sprite.color * placed.tint);
    }
    // Without this the flip and the scale would carry over to whatever is drawn next under the
    // same transform.
    painter.SetTransform(placed.toScreen);
}

DESCRIBE_ENUM(Image::Scaling, Stretch, Fit, Cover);
DESCRIBE_ENUM(Image::FillFrom, Left, Right, Bottom, Top, Radial);
// The fill goes through its setter, which keeps it between 0 and 1.
DESCRIBE(Image, BASE(Widget), FIELDS(picture, color, scaling, fillFrom, textureOffset, blocks),
         PROPERTY(fill, Fill, SetFill));
DESCRIBE(SpriteView, BASE(Widget));
DESCRIBE(Outline, BASE(Widget), FIELDS(picture, color, width));

}  // namespace engine
