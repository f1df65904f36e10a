#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Painter;

/// A component that is seen while it is enabled. Higher orders cover lower ones; within an order, smaller depths
/// cover larger ones; and then later objects of the hierarchy cover earlier ones.
class Drawable : public Component {
public:
    int order = 0;
    Color color;

    /// The painter's transform starts as that of the world, or as plain screen pixels for an overlay.
    /// The painter passes over what is out of sight.
    virtual void Draw(Painter& painter) = 0;

    /// Overlays come after the whole world, and are drawn even when there is no camera.
    virtual bool IsOverlay() const { return false; }

    /// Requests the pictures that `Draw` will need from `painter.Pictures()`. Called with the same transform once
    /// a scene has loaded, also on what is inactive or far away.
    virtual void Warm(Painter&) {}

protected:
    /// Makes the painter draw in the space of this component's object.
    void EnterObjectSpace(Painter& painter) const;
};

}  // namespace engine
