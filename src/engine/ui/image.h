#pragma once

#include "engine/render/picture.h"
#include "engine/ui/widget.h"

namespace engine {

/// A picture over its box, or plain colour when it has none. A picture with borders is sliced.
class Image : public Widget {
public:
    enum class Scaling {
        Stretch,
        Fit,    ///< Keeps its shape, and all of it shows.
        Cover,  ///< Keeps its shape, and is cut to the box.
    };

    /// The side that the fill grows from; `Radial` sweeps clockwise from the top.
    enum class FillFrom { Left, Right, Bottom, Top, Radial };

    Picture picture;
    Color color;
    Scaling scaling = Scaling::Stretch;
    FillFrom fillFrom = FillFrom::Left;
    Vec2 textureOffset;   ///< Slides the picture round within the box, in whole pictures.
    bool blocks = false;  ///< Keeps the pointer and the keys from the controls behind it.

    /// How much of it shows, from 0 to 1.
    float Fill() const { return fill; }
    void SetFill(float amount) { fill = amount > 0 ? Clamp01(amount) : 0; }
    void SetAlpha(float alpha) { color = color.WithAlpha(alpha); }

    void Draw(Painter& painter, const Placed& placed) override;
    void Warm(Painter& painter, const Placed& placed) override;
    bool StopsPointer() const override { return blocks; }

private:
    Rect PictureArea(const Rect& box) const;
    /// How many screen pixels one unit of the picture covers when it is stretched over `area`.
    float Density(const Painter& painter, const Rect& area) const;
    Rect FilledPart(const Rect& box) const;
    void DrawWhole(Painter& painter, const Rect& area, Color tint) const;
    void DrawSweep(Painter& painter, const Rect& area, Color tint) const;

    float fill = 1;
};

/// A frame round its object's box that marks it as chosen; enable and disable it.
class Outline : public Widget {
public:
    Picture picture;
    Color color;
    float width = 6;  ///< How far outside the box it lies.

    void Draw(Painter& painter, const Placed& placed) override;
};

/// Shows its object's `Sprite` on the canvas, so that an animated figure can stand in a menu. Disable the sprite
/// itself, or it appears in the world too.
class SpriteView : public Widget {
public:
    void Draw(Painter& painter, const Placed& placed) override;
};

/// Draws a picture over an area of a canvas, with any borders at their own thickness.
void DrawPanel(Painter& painter, const Picture& picture, const Rect& area, Color color);

}  // namespace engine
