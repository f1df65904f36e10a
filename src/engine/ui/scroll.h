#pragma once

#include "engine/render/picture.h"
#include "engine/ui/box.h"
#include "engine/ui/widget.h"

namespace engine {

/// A window on a larger child, which dragging, the wheel and the focus move along whichever way it overflows.
/// Code may set the child's local position too; it is kept from leaving a gap.
class Scroll : public Mask {
public:
    Ref<Box> content;
    Picture thumb;  ///< Shows at the right edge how far down the view is.
    Color thumbColor;

    /// Moves the content by this many of its pixels, as far as it goes.
    void MoveBy(Vec2 shift);
    /// Lets it glide on at this many pixels a second.
    void Fling(Vec2 speed) { velocity = speed; }
    /// Moves just enough to show a widget of the content.
    void Reveal(const GameObject& widget);
    /// Whether there is anything to scroll to.
    bool Overflows() const;

    void Validate() const override;
    void Draw(Painter& painter, const Placed& placed) override;
    bool StopsPointer() const override { return true; }

private:
    void OnLateFrame() override;

    Rect ContentIn(const Rect& view) const;
    void MoveWithin(const Rect& view, Vec2 shift);

    Vec2 velocity;
    Vec2 settledAt;
};

}  // namespace engine
