#pragma once

#include "engine/core.h"

namespace engine {
class Text;
}

namespace game {

/// A developer's aid: measures how far its object really moves and, on the desktop, shows that on the screen.
class RealVelocity : public engine::Component {
public:
    /// The distance covered in the last tenth of a second.
    float velocity = 0;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    engine::Ref<engine::Text> label;
    engine::Vec2 lastPosition;
    float delay = 0;
};

}  // namespace game
