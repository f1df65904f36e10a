#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// A round glow that brightens whatever was drawn before it.
class Light : public Drawable {
public:
    /// In front of the scenery and the actors.
    static constexpr int kUsualOrder = 200;

    Light() { order = kUsualOrder; }

    float range = 3;      ///< The radius at which it has faded away.
    float intensity = 1;  ///< At 1 the middle adds half the colour; it gets no brighter beyond 2.

    void Draw(Painter& painter) override;
};

}  // namespace engine
