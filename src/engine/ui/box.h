#pragma once

#include <optional>

#include "engine/core/game_object.h"

namespace engine {

/// Where a box holds on to its parent. The `Fill` kinds stretch: both ways, through the middle, or along one edge.
enum class Anchor {
    // clang-format off
    TopLeft, Top, TopRight,
    Left, Center, Right,
    BottomLeft, Bottom, BottomRight,
    Fill, FillWidth, FillHeight, FillTop, FillBottom, FillLeft, FillRight,
    // clang-format on
};

/// The anchor's point, from (0, 0) at the bottom left to (1, 1).
Vec2 PointOf(Anchor anchor);

/// Which sides of a box take their length from what is in it.
enum class Fit { None, Width, Height, Both };

/// A widget's rectangle, in the pixels of a 1280 x 720 screen with y up. The object's local position moves it from
/// its anchor, and its scale and angle act round the pivot. An object without a box covers its parent.
class Box : public Component {
public:
    static constexpr Vec2 kPivotAtAnchor{-1, -1};

    Anchor anchor = Anchor::Center;
    Vec2 size{100, 100};  ///< Unused on a side that stretches or fits.
    Vec2 margin;          ///< Kept clear of the parent's edges, left and right, top and bottom.
    Vec2 pivot = kPivotAtAnchor;
    /// To its text, its row, column or grid, and the children that fill it.
    Fit fit = Fit::None;
    float maxWidth = 0;  ///< Where the text of a fitted width wraps; 0 for nowhere.
    /// Placed over the world, it slides back inside what its masks leave of the screen, less `margin`, rather than
    /// be cut off at an edge.
    bool keepOnScreen = false;

    /// The size after stretching and fitting; just `size` while it is on no screen.
    Vec2 ActualSize() const;

    /// From now on the pivot lies over this point of the world, wherever the camera goes.
    void PlaceInWorld(Vec2 point);
    /// The same over a moving object, as smoothly as that is drawn.
    void Follow(GameObject& target, Vec2 offset = {});
    /// Moves the pivot on to that of another widget. Both have to be active.
    void MoveTo(const GameObject& widget);

    /// The point of the world that it has been placed over, if any.
    std::optional<Vec2> WorldPoint() const;
    Vec2 Pivot() const { return pivot == kPivotAtAnchor ? PointOf(anchor) : pivot; }
    /// The size that it takes inside a parent of that size.
    Vec2 SizeIn(Vec2 room) const;
    /// Where it lies in its parent's `slot`, before the object's own pose is applied.
    Rect AreaIn(const Rect& slot) const;

private:
    std::optional<Vec2> worldPoint;
    Ref<GameObject> followed;
    Vec2 followOffset;
};

}  // namespace engine
