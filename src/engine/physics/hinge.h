#pragma once

#include "engine/core/component.h"
#include "engine/physics/body.h"

namespace engine {

/// Pins the body of its object to another body, or to the world, leaving it free to turn about the pin.
///
/// The fields are read at the first physics step after it is enabled, so whoever adds one can still set them.
/// It lets go when either body is removed. The two do not collide, and nor do any dynamic bodies that are both hinged.
class Hinge final : public Component {
public:
    /// Empty means the world.
    Ref<Body> connectedBody;
    /// The pin, in this object's own space.
    Vec2 anchor;
    /// Whether the pin holds where it happens to be. If not, it is pulled to `connectedAnchor`.
    bool findsAnchor = true;
    /// In the space of the connected body's object, or of the world.
    Vec2 connectedAnchor;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
