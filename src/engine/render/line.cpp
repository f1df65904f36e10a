/*
 * Draws a stroke through points in up to two layers: quads filling what lies below, then the
 * stroke itself, plain or made of picture tiles. `Draw` settles the space first, since the sight
 * test, the one-pixel fades and the picture's sharpness are all measured under the painter's
 * current transform.
 */
#include "engine/render/line.h"

#include <algorithm>
#include <cmath>

#include "engine/core/describe.h"
#include "engine/core/game_object.h"
#include "engine/render/geometry.h"
#include "engine/render/picture_cache.h"

namespace engine {

DESCRIBE(Line, BASE(Drawable),
         FIELDS(points, inWorldSpace, width, additive, picture, textureOffset, depthBelow, colorBelow, colorAtBottom));

void Line::Draw(Painter& painter) {
    if (!inWorldSpace) EnterObjectSpace(painter);
    // The count is tested first: `IsInSight` takes the minimum and maximum of the points, which an
    // empty list does not have.
    if (points.size() < 2 || !IsInSight(painter)) return;

    // Comes before the stroke, which then covers its upper edge, and before the width test, so a
    // line of width 0 can still show its fill.
    if (depthBelow > 0) DrawBelow(painter);
    if (width <= 0) return;
    const Blend blend = additive ? Blend::Additive : Blend::Normal;
    if (picture) {
        DrawPictured(painter, blend);
    } else {
        DrawPlain(painter, blend);
    }
}

void Line::Warm(Painter& painter) {
    // Whole, for the segments that turn; the upright ones draw from it too.
    const float pixelsPerUnit = painter.PixelsPerUnit() * PictureScale();
    if (picture) painter.Pictures().Request(picture, PictureCache::Form::Whole, pixelsPerUnit);
}

bool Line::IsInSight(const Painter& painter) const {
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec2::y);
    const Rect box = {{left.x - width, bottom.y - width - depthBelow}, {right.x + width, top.y + width}};
    return HasArea(Intersection(box, painter.VisibleArea()));
}

// Both directions are made unit length before they are added, so a long segment weighs no more
// than a short one. Going right and then up gives the normal (-0.71, 0.71). At the ends the
// clamped index makes one difference zero instead of reading outside the list.
Vec2 Line::NormalAt(size_t index) const {
    const Vec2 before = points[index] - points[index == 0 ? 0 : index - 1];
    const Vec2 after = points[std::min(index + 1, points.size() - 1)] - points[index];
    const Vec2 along = (before.Normalized() + after.Normalized()).Normalized();
    return {-along.y, along.x};
}

float Line::PictureScale() const {
    const Vec2 size = picture.Bounds().Size();
    return width / std::min(size.x, size.y);
}

void Line::DrawBelow(Painter& painter) const {
    const float bottom = (inWorldSpace ? Owner().DrawnTransform().origin.y : 0) - depthBelow;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1], to = points[i];
        const Vertex corners[] = {{from, {}, colorBelow},
                                  {to, {}, colorBelow},
                                  {{to.x, bottom}, {}, colorAtBottom},
                                  {{from.x, bottom}, {}, colorAtBottom}};
        painter.DrawTriangles({}, corners, Painter::kQuadOrder);
    }
}

/// Three bands side by side: the outer two fade out over one pixel, which smooths the edges.
void Line::DrawPlain(Painter& painter, Blend blend) const {
    const float pixel = 1 / painter.PixelsPerUnit();
    // With width 0.1 and 100 pixels per unit the core reaches 0.045 to each side and the fade ends
    // at 0.055, so half strength falls on the true edge at 0.05. A line thinner than a pixel keeps
    // only its fades.
    const float core = std::max(width - pixel, 0.0f) / 2;
    const Color clear = color.WithAlpha(0);
    const float offsets[] = {-core - pixel, -core, core, core + pixel};
    const Color colors[] = {clear, color, color, clear};

    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 normals[] = {NormalAt(i - 1), NormalAt(i)};
        const auto corner = [&](int end, int edge) {
            return Vertex{points[i - 1 + end] + normals[end] * offsets[edge], {}, colors[edge]};
        };
        for (int band = 0; band < 3; ++band) {
            const Vertex corners[] = {corner(0, band), corner(1, band), corner(1, band + 1), corner(0, band + 1)};
            painter.DrawTriangles({}, corners, Painter::kQuadOrder, blend);
        }
    }
}

/// Each segment is a tiled strip in a space of its own, whose x is the distance along the whole line.
void Line::DrawPictured(Painter& painter, Blend blend) const {
    const Vec2 size = picture.Bounds().Size();
    const float tileLength = std::max(size.x, size.y) * PictureScale();
    const float tileStart = -std::fmod(textureOffset.x, 1.0f) * tileLength;
    // An upright picture, such as a rope, is laid on its side by swapping the axes. The swap is its own inverse.
    const Affine lay = size.y > size.x ? Affine{kUp, kRight} : Affine();
    const auto strip = [&](float from, float to) {
        return Rect{lay.Point({from, -width / 2}), lay.Point({to, width / 2})};
    };

    const Affine space = painter.Transform();
    float distance = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 segment = points[i] - points[i - 1];
        const Vec2 along = segment.Normalized();
        // The origin is set back by the distance covered so far, so x = distance lands on this
        // segment's first point and the picture runs on across the bend instead of starting again.
        painter.SetTransform(space * Affine{along, {-along.y, along.x}, points[i - 1] - along * distance} * lay);
        const float end = distance + segment.Length();
        painter.DrawTiled(picture, strip(distance, end), strip(tileStart, tileStart + tileLength), color, blend);
        distance = end;
    }
}

}  // namespace engine
