/*
 * Draws lettering from a cached texture, in two stages that are redone separately. A changed shape
 * lays out a new TextBlock and drops the ink, while a changed ink or scale only rasterises the
 * block again. Draw then places the quad by the alignment and applies the fade as a tint.
 */
#include "engine/ui/text.h"

#include "engine/core/describe.h"
#include "engine/render/painter.h"
#include "engine/ui/typesetter.h"

namespace engine {
namespace {

constexpr float kSameScale = 0.002f;
constexpr float kLargestStretch = 1.5f;

bool IsSameScale(float a, float b) {
    return std::abs(a - b) <= kSameScale * b;
}

/// Letters are sharpest when their pixels are the screen's.
Vec2 SnapToPixel(const Affine& toScreen, Vec2 point) {
    // At 2 screen pixels to the unit, 10.3 becomes 20.6, is rounded to 21 and returns as 10.5.
    const Vec2 onScreen = toScreen.Point(point);
    return toScreen.Inverse().Point({std::round(onScreen.x), std::round(onScreen.y)});
}

}  // namespace

// Measuring and drawing keep a shape each, as their rooms differ and a shared one would be laid
// out again at every turn.
struct Text::Cache {
    TextShape measuredShape;
    Vec2 measuredSize;

    TextShape shape;
    std::optional<TextBlock> block;
    std::optional<TextInk> ink;  ///< What `texture` was made with.
    Texture texture;
    Rect extent;
    float lastScale = 0;
};

Text::Text() : cache(std::make_unique<Cache>()) {}
Text::~Text() = default;

TextShape Text::ShapeIn(Vec2 room) const {
    return {text, size, bold, serif, !plain, PointOf(align).x == 0.5f, wrap, shrink, room};
}

Vec2 Text::Measure(float width) {
    if (text.empty()) return {};
    TextShape shape = ShapeIn({width, 0});
    if (shape != cache->measuredShape) {
        cache->measuredSize = TextBlock(shape).Size();
        cache->measuredShape = std::move(shape);
    }
    return cache->measuredSize;
}

void Text::RefreshTexture(Painter& painter, Vec2 room) {
    // Whole pixels, so that the rounding error of a moving layout is no change.
    if (TextShape shape = ShapeIn({std::round(room.x), std::round(room.y)}); shape != cache->shape) {
        cache->block.emplace(shape);
        cache->shape = std::move(shape);
        cache->ink.reset();
    }

    // While the text is growing or shrinking its old pixels are stretched; it is made sharp when it comes to rest.
    const float scale = painter.PixelsPerUnit();
    // The colour goes in opaque, so that a fade changes only the tint and not the texture.
    TextInk ink{color.WithAlpha(1), outlineColor, outline, scale};
    if (cache->ink) {
        const float made = cache->ink->resolution;
        const bool moving = !IsSameScale(scale, cache->lastScale);
        // Made at 1 and growing, the texture is kept until the scale reaches 1.5, but a scale of
        // 1.4 that holds for two draws gets its own.
        if (IsSameScale(scale, made) || (moving && scale < made * kLargestStretch)) ink.resolution = made;
    }
    cache->lastScale = scale;

    // Text without ink, such as spaces, has no texture, and this keeps it from being rasterised at
    // every draw.
    const bool blank = cache->extent == Rect();
    if (ink == cache->ink && (cache->texture || blank)) return;
    const auto [bitmap, extent] = cache->block->Rasterise(ink);
    cache->texture = bitmap.pixels.empty() ? Texture() : painter.MakeTexture(bitmap);
    cache->extent = extent;
    cache->ink = ink;
}

void Text::Draw(Painter& painter, const Placed& placed) {
    const Color tint = placed.tint.WithAlpha(placed.tint.a * Clamp01(color.a));
    if (text.empty() || tint.a <= 0 || placed.toScreen.Determinant() == 0) return;
    RefreshTexture(painter, placed.area.Size());
    if (!cache->texture) return;

    // A block 120 wide in a box of 200 leaves 80, of which centring puts 40 on the left.
    const Vec2 corner = placed.area.min + (placed.area.Size() - cache->block->Size()) * PointOf(align);
    const Vec2 snapped = SnapToPixel(placed.toScreen, corner + cache->extent.min);
    painter.DrawQuad(cache->texture, {snapped, snapped + cache->extent.Size()}, Painter::kWholeTexture, tint);
}

DESCRIBE(Text, BASE(Widget), FIELDS(text, size, color, align, bold, serif, plain, wrap, shrink, outline, outlineColor));

}  // namespace engine
