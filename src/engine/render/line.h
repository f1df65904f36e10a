#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "engine/render/picture.h"

namespace engine {

/// A stroke through points: a rope, a beam, or the surface of a pond with the water under it.
class Line : public Drawable {
public:
    std::vector<Vec2> points;
    bool inWorldSpace = true;  ///< Otherwise the points move with the object.
    float width = 0.1f;
    bool additive = false;
    /// Repeated lengthwise along the line, with its shorter side fitted to the width. Without one the stroke is plain.
    Picture picture;
    /// Scrolls the picture along the line, by its whole length for each 1 of x.
    Vec2 textureOffset;

    /// Fills what is under the line down to this far below the object, from `colorBelow` to `colorAtBottom`.
    float depthBelow = 0;
    Color colorBelow;
    Color colorAtBottom;

    void Draw(Painter& painter) override;
    void Warm(Painter& painter) override;

private:
    bool IsInSight(const Painter& painter) const;
    /// Across the line at a point, one unit long, halfway between the two segments that meet there.
    Vec2 NormalAt(size_t index) const;
    float PictureScale() const;

    void DrawBelow(Painter& painter) const;
    void DrawPlain(Painter& painter, Blend blend) const;
    void DrawPictured(Painter& painter, Blend blend) const;
};

}  // namespace engine
