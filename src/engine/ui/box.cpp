/*
 * Works out the rectangle that a box takes within the slot its parent offers: SizeIn settles the
 * size from anchor, margin and fit, and AreaIn sets it against the anchor. ActualSize and MoveTo
 * instead ask Locate for the finished layout, so they depend on the object being active on a
 * canvas. PlaceInWorld and Follow only record a point, which the canvas reads through WorldPoint
 * when it places the object.
 */
#include "engine/ui/box.h"

#include "engine/core/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layouts.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

struct AnchorRule {
    Vec2 point;
    bool fillsWidth = false;
    bool fillsHeight = false;
};

AnchorRule RuleOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::TopLeft: return {{0, 1}};
        case Anchor::Top: return {{0.5f, 1}};
        case Anchor::TopRight: return {{1, 1}};
        case Anchor::Left: return {{0, 0.5f}};
        case Anchor::Center: break;
        case Anchor::Right: return {{1, 0.5f}};
        case Anchor::BottomLeft: return {{0, 0}};
        case Anchor::Bottom: return {{0.5f, 0}};
        case Anchor::BottomRight: return {{1, 0}};
        case Anchor::Fill: return {{0.5f, 0.5f}, true, true};
        case Anchor::FillWidth: return {{0.5f, 0.5f}, true, false};
        case Anchor::FillHeight: return {{0.5f, 0.5f}, false, true};
        case Anchor::FillTop: return {{0.5f, 1}, true, false};
        case Anchor::FillBottom: return {{0.5f, 0}, true, false};
        case Anchor::FillLeft: return {{0, 0.5f}, false, true};
        case Anchor::FillRight: return {{1, 0.5f}, false, true};
    }
    return {{0.5f, 0.5f}};
}

Vec2 Larger(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

/// The room that an object's contents ask for when they may be `width` wide, or any width for 0.
Vec2 ContentSize(const GameObject& object, float width) {
    // Text, layout and children overlap rather than add up, so the result is the largest of them
    // on each axis, and zero for an object without contents.
    Vec2 size;
    if (const Ref<Text> text = object.Get<Text>()) size = text->Measure(width);
    if (const Ref<Layout> layout = object.Get<Layout>()) size = Larger(size, layout->Measure(width));
    for (const GameObject* child : object.Children()) {
        const Ref<Box> box = child->Get<Box>();
        // A child anchored in any way but Fill is placed by the parent's size, so it has no say in
        // it. A child without a box covers its parent and counts without margins.
        if (!child->IsActiveSelf() || (box && box->anchor != Anchor::Fill)) continue;
        const Vec2 margins = box ? box->margin * 2 : Vec2();
        // With a width of 300 and margins of 10, the child is measured at 280 and the 20 is added
        // back. A width of 0 stays 0, which still means any width.
        size = Larger(size, ContentSize(*child, std::max(width - margins.x, 0.0f)) + margins);
    }
    return size;
}

}  // namespace

Vec2 PointOf(Anchor anchor) {
    return RuleOf(anchor).point;
}

Vec2 Box::ActualSize() const {
    const auto placed = Locate(Owner());
    return placed ? placed->area.Size() : size;
}

void Box::PlaceInWorld(Vec2 point) {
    worldPoint = point;
    followed = nullptr;
}

void Box::Follow(GameObject& target, Vec2 offset) {
    // Once there is no followed object, WorldPoint falls back on this, the place where the target
    // stood when Follow was called.
    worldPoint = target.Position() + offset;
    followed = target;
    followOffset = offset;
}

void Box::MoveTo(const GameObject& widget) {
    const auto own = Locate(Owner());
    const auto goal = Locate(widget);
    const auto parent = Owner().Parent() ? Locate(*Owner().Parent()) : std::nullopt;
    if (!own || !goal || !parent) return;
    // Each origin is a pivot on the screen, while a local position is in the parent's units. Under
    // a parent scaled by 1.5, pivots 150 screen pixels apart give a shift of 100.
    const Vec2 shift = parent->toScreen.Inverse().Direction(goal->toScreen.origin - own->toScreen.origin);
    Owner().SetLocalPosition(Owner().LocalPosition() + shift);
}

std::optional<Vec2> Box::WorldPoint() const {
    return followed ? followed->DrawnTransform().origin + followOffset : worldPoint;
}

Vec2 Box::SizeIn(Vec2 room) const {
    const AnchorRule rule = RuleOf(anchor);
    const Vec2 inner = room - margin * 2;
    // Margins wider than the room would give a negative length: a room of 100 with margins of 60
    // leaves -20, which becomes 0.
    Vec2 result = Larger({rule.fillsWidth ? inner.x : size.x, rule.fillsHeight ? inner.y : size.y}, {});
    if (fit == Fit::None) return result;

    // A fitted height depends on where text wraps, so it is measured at the width already settled;
    // the other fits wrap at maxWidth.
    const Vec2 content = ContentSize(Owner(), fit == Fit::Height ? result.x : maxWidth);
    if (fit != Fit::Height) result.x = content.x;
    if (fit != Fit::Width) result.y = content.y;
    return result;
}

Rect Box::AreaIn(const Rect& slot) const {
    const Vec2 own = SizeIn(slot.Size());
    const AnchorRule rule = RuleOf(anchor);
    // The pivot lies on the anchor, except along a side that stretches.
    const Vec2 point{rule.fillsWidth ? Pivot().x : rule.point.x, rule.fillsHeight ? Pivot().y : rule.point.y};
    // In a slot from 0 to 400 with margin 10, a box 100 wide at TopRight starts at 10 + 380 - 100
    // = 290 and ends at 390. Where a side fills the room, the pivot cancels out and the box starts
    // at the margin.
    const Vec2 corner = slot.min + margin + (slot.Size() - margin * 2) * point - own * Pivot();
    return {corner, corner + own};
}

// A new anchor needs a name here and a case in RuleOf, which treats an unlisted one as Center.
DESCRIBE_ENUM(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Fill, FillWidth,
              FillHeight, FillTop, FillBottom, FillLeft, FillRight);
DESCRIBE_ENUM(Fit, None, Width, Height, Both);
DESCRIBE(Box, FIELDS(anchor, size, margin, pivot, fit, maxWidth, keepOnScreen), STATE(ActualSize));

}  // namespace engine
