#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

/// A view of the world, centred on its object. It stays upright and unmirrored whatever it hangs under.
class Camera : public Component {
public:
    static constexpr float kUsualHalfHeight = 6;

    float halfHeight = kUsualHalfHeight;  ///< In world units. The width follows from the screen's shape.
    int priority = 0;
    Color background = {0.11f, 0.07f, 0.19f, 1};

    /// The enabled camera of the highest priority, and of equals the newest. Empty when there is none.
    static Ref<Camera> Current();

    /// What the camera sees of the world.
    Rect View() const;
    /// Screen positions are pixels from the bottom left corner.
    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 pixel) const;

    /// From the world to the screen, with the camera where it is drawn between two physics steps.
    Affine DrawnProjection() const;

private:
    Affine ProjectionFrom(Vec2 centre) const;
};

}  // namespace engine
