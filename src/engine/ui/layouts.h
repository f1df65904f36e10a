#pragma once

#include <vector>

#include "engine/core/game_object.h"

namespace engine {

/// Gives each active child a slot, in sibling order, in which the child's own anchor and margin then apply.
/// A child that fills its parent takes no slot, and so can be a background.
class Layout : public Component {
public:
    enum class Align { Start, Center, End };

    struct Slot {
        const GameObject* child;
        Rect area;
    };

    Vec2 gap;
    Vec2 padding;
    /// Where the slots gather when there is room to spare; the start is the left or the top.
    Align align = Align::Center;

    /// The size that holds all slots, given that width to work with.
    Vec2 Measure(float width) const;
    std::vector<Slot> SlotsIn(const Rect& area) const;

protected:
    /// The slots for an inside of that size, running right and down from (0, 0).
    virtual std::vector<Slot> Flow(Vec2 room) const = 0;
    /// A slot at (0, 0) for each child that takes one, just large enough.
    std::vector<Slot> TightSlots(Vec2 room) const;
};

/// Left to right.
class Row : public Layout {
    std::vector<Slot> Flow(Vec2 room) const override;
};

/// Top to bottom.
class Column : public Layout {
    std::vector<Slot> Flow(Vec2 room) const override;
};

/// Rows of cells as large as the largest child.
class Grid : public Layout {
public:
    int columns = 3;

private:
    std::vector<Slot> Flow(Vec2 room) const override;
};

}  // namespace engine
