#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

struct _PangoLayout;

namespace engine {

/// Everything that decides where the letters of a text go. Lengths are in interface pixels.
struct TextShape {
    std::string text;
    float size = 24;
    bool bold = false;
    bool serif = false;
    bool markup = true;
    bool centred = false;  ///< Otherwise lines start on the side that their script starts on.
    bool wrap = true;
    bool shrink = true;
    Vec2 room;  ///< To wrap and shrink into; 0 sets no limit.

    bool operator==(const TextShape&) const = default;
};

/// Everything else that decides a text's pixels.
struct TextInk {
    Color color;
    Color outlineColor;
    float outline = 0;
    float resolution = 1;  ///< Screen pixels to an interface pixel.

    bool operator==(const TextInk&) const = default;
};

struct TextBitmap {
    Bitmap bitmap;
    Rect extent;  ///< What the pixels cover, from the bottom left corner of the block.
};

/// A text shaped and broken into lines, in any of the game's scripts.
class TextBlock {
public:
    explicit TextBlock(const TextShape& shape);

    /// Tight round the lines, after any shrinking.
    Vec2 Size() const { return size; }
    /// How many characters no font has.
    int MissingGlyphs() const;
    TextBitmap Rasterise(const TextInk& ink) const;

private:
    /// Lays the lines out as if the letters were `zoom` times their size, and tells whether they stay in the room.
    bool BreakLines(const TextShape& shape, float zoom);
    void ShrinkToFit(const TextShape& shape);

    std::shared_ptr<_PangoLayout> layout;
    float scale = 1;
    Vec2 size;
};

}  // namespace engine
