#pragma once

#include <optional>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/ui/widget.h"

namespace engine {

/// The root of a tree of widgets, which it draws in hierarchy order. Over the screen it is at least 1280 x 720 of
/// its own pixels, grows with a wider or taller screen, and ignores its object's pose. A canvas below another one
/// stands on its own.
class Canvas : public Drawable {
public:
    static constexpr Vec2 kDesignSize{1280, 720};
    static constexpr float kPixelsPerUnit = 100;

    /// Lies at its object among the sprites instead, as large as its own `Box`.
    bool inWorld = false;

    /// Its active objects from the back to the front, laid out as they are now.
    std::vector<Placed> Arrange() const;

    void Draw(Painter& painter) override;
    void Warm(Painter& painter) override;
    bool IsOverlay() const override { return !inWorld; }
};

/// Where an object of a canvas is now; nothing when it is inactive or on no canvas.
std::optional<Placed> Locate(const GameObject& object);
/// Everything on any canvas that stops the pointer, from the front to the back.
std::vector<Placed> PointerTargets();

}  // namespace engine
