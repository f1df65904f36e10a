#pragma once

#include "engine/core/game_object.h"

namespace engine {

class Painter;

/// Where and how one object of a canvas appears. Good until objects are next destroyed.
struct Placed {
    GameObject* object = nullptr;
    Affine toScreen;  ///< From the object's own pixels, which have its pivot at (0, 0).
    Rect area;        ///< In its own pixels.
    Rect clip;        ///< What the masks above it leave of the screen.
    Color tint;

    Rect ScreenArea() const { return toScreen.Bounds(area); }
    /// Whether it shows at this point of the screen.
    bool Covers(Vec2 point) const;
};

/// A component that shows on a canvas or takes the pointer there, within its object's box.
class Widget : public Component {
public:
    /// The painter is set to the object's own pixels.
    virtual void Draw(Painter& /*painter*/, const Placed& /*placed*/) {}
    /// Requests the pictures that `Draw` will need.
    virtual void Warm(Painter& /*painter*/, const Placed& /*placed*/) {}
    /// Multiplies the colours of this object and all below it.
    virtual Color Tint() const { return kWhite; }
    /// Whether presses end here instead of reaching what lies behind.
    virtual bool StopsPointer() const { return false; }
};

/// Calls `visit` with each enabled widget of an object.
void ForEachWidget(const GameObject& object, FunctionRef<void(Widget&)> visit);

/// Fades an object together with all below it. At 0 they are hidden, and take no press.
class Group : public Widget {
public:
    float alpha = 1;

    Color Tint() const override { return kWhite.WithAlpha(alpha); }
};

/// Hides what the children have outside this object's box.
class Mask : public Widget {};

}  // namespace engine
