/*
 * Arranges the children of an object in a row, a column or a grid. Each kind only supplies `Flow`,
 * which starts from the tight slots of the children and lays them out from (0, 0), with y falling
 * below zero on the way down. Measuring takes the extent of that flow and adds the padding, while
 * placing runs the flow for the real room, aligns the result and moves it into the area.
 */
#include "engine/ui/layouts.h"

#include "engine/core/describe.h"
#include "engine/ui/box.h"

namespace engine {
namespace {

// Relies on slots that start at (0, 0), so the right and bottom edges alone give the size. The
// sign turns the negative y of the bottom into a height.
Vec2 ExtentOf(const std::vector<Layout::Slot>& slots) {
    Vec2 extent;
    for (const auto& slot : slots) extent = {std::max(extent.x, slot.area.max.x), std::max(extent.y, -slot.area.min.y)};
    return extent;
}

/// A rectangle that hangs from a corner given as distances right and down.
Rect Hanging(Vec2 corner, Vec2 size) {
    // A corner of (10, 20) with a size of (100, 30) spans y from -50 to -20.
    return {{corner.x, -corner.y - size.y}, {corner.x + size.x, -corner.y}};
}

}  // namespace

Vec2 Layout::Measure(float width) const {
    // A height of 0 tells `Flow` that the height is still open, so a row or column falls back on
    // what its children need.
    return ExtentOf(Flow({std::max(width - 2 * padding.x, 0.0f), 0})) + padding * 2;
}

std::vector<Layout::Slot> Layout::SlotsIn(const Rect& area) const {
    const Vec2 room = area.Size() - padding * 2;
    std::vector<Slot> slots = Flow(room);
    const float share = align == Align::Start ? 0 : align == Align::Center ? 0.5f : 1;
    // With 300 of room and 200 of slots, centring adds 50 to the padding. If the slots need more
    // than the room the spare is negative, and centred slots stick out on both sides.
    const Vec2 inset = padding + (room - ExtentOf(slots)) * share;
    const Vec2 corner{area.min.x + inset.x, area.max.y - inset.y};
    for (Slot& slot : slots) slot.area = {slot.area.min + corner, slot.area.max + corner};
    return slots;
}

std::vector<Layout::Slot> Layout::TightSlots(Vec2 room) const {
    std::vector<Slot> slots;
    for (const GameObject* child : Owner().Children()) {
        const Ref<Box> box = child->Get<Box>();
        if (!child->IsActiveSelf() || !box || box->anchor == Anchor::Fill) continue;
        slots.push_back({child, Hanging({}, box->SizeIn(room) + box->margin * 2)});
    }
    return slots;
}

std::vector<Layout::Slot> Row::Flow(Vec2 room) const {
    std::vector<Slot> slots = TightSlots(room);
    const float height = room.y > 0 ? room.y : ExtentOf(slots).y;
    float left = 0;
    for (Slot& slot : slots) {
        slot.area = Hanging({left, 0}, {slot.area.Size().x, height});
        // The gap lies only between slots: widths of 100 and 50 with a gap of 10 end at 160.
        left = slot.area.max.x + gap.x;
    }
    return slots;
}

std::vector<Layout::Slot> Column::Flow(Vec2 room) const {
    std::vector<Slot> slots = TightSlots(room);
    // While the height is being measured, so is the width.
    const float width = room.y > 0 ? room.x : ExtentOf(slots).x;
    float down = 0;
    for (Slot& slot : slots) {
        slot.area = Hanging({0, down}, {width, slot.area.Size().y});
        down = -slot.area.min.y + gap.y;
    }
    return slots;
}

std::vector<Layout::Slot> Grid::Flow(Vec2 room) const {
    std::vector<Slot> slots = TightSlots(room);
    // The tight slots all start at (0, 0), so their extent is the greatest width and the greatest
    // height, which may come from different children.
    const Vec2 cell = ExtentOf(slots);
    // Fewer than one column counts as one, which also keeps the division below from being by zero.
    const std::size_t perRow = std::max(columns, 1);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // With three columns, index 4 lands in column 1 of row 1, both counted from 0.
        const Vec2 place{static_cast<float>(i % perRow), static_cast<float>(i / perRow)};
        slots[i].area = Hanging(place * (cell + gap), cell);
    }
    return slots;
}

DESCRIBE_ENUM(Layout::Align, Start, Center, End);
DESCRIBE(Layout, FIELDS(gap, padding, align));
DESCRIBE(Row, BASE(Layout));
DESCRIBE(Column, BASE(Layout));
DESCRIBE(Grid, BASE(Layout), FIELDS(columns));

}  // namespace engine
