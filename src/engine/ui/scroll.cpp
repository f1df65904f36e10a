/*
 * Keeps a larger child within a window and draws a thumb for how far down the view is. MoveBy,
 * Reveal, the glide and Draw all hand a shift to MoveWithin, which limits it to what the content's
 * edges allow. The position it sets is kept in settledAt, by which the late frame notices that
 * other code has moved the child.
 */
#include "engine/ui/scroll.h"

#include <stdexcept>

#include "engine/core/describe.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr float kGlideDrag = 5;
constexpr float kSlowestGlide = 10;
constexpr float kRevealMargin = 24;
constexpr float kThumbWidth = 6;

/// The move along one axis that leaves no gap, or that goes back to `home` when the content is the shorter.
float Allowed(float wanted, float toLowEdge, float toHighEdge, float home) {
    // With a view from 0 to 100 and content from -150 to 100, the moves to the edges are 150 and
    // 0, so a wanted 200 becomes 150.
    return toHighEdge < toLowEdge ? Clamp(wanted, toHighEdge, toLowEdge) : home;
}

/// The least move along one axis that brings something inside, given the moves that would line up its edges.
float ToShow(float toLowEdge, float toHighEdge) {
    // For a view from 0 to 300 and a widget from -40 to 10 the bounds are 64 and 266, so 0 becomes
    // 64.
    return Clamp(0.0f, toLowEdge + kRevealMargin, toHighEdge - kRevealMargin);
}

}  // namespace

Rect Scroll::ContentIn(const Rect& view) const {
    const Rect area = content->AreaIn(view);
    const Vec2 position = content->Owner().LocalPosition();
    return {area.min + position, area.max + position};
}

void Scroll::MoveWithin(const Rect& view, Vec2 shift) {
    const Rect area = ContentIn(view);
    const Vec2 position = content->Owner().LocalPosition();
    const Vec2 toLow = view.min - area.min;
    const Vec2 toHigh = view.max - area.max;
    settledAt = position + Vec2{Allowed(shift.x, toLow.x, toHigh.x, -position.x),
                                Allowed(shift.y, toLow.y, toHigh.y, -position.y)};
    content->Owner().SetLocalPosition(settledAt);
}

void Scroll::MoveBy(Vec2 shift) {
    if (const auto view = Locate(Owner())) MoveWithin(view->area, shift);
}

void Scroll::Reveal(const GameObject& widget) {
    const auto view = Locate(Owner());
    const auto target = Locate(widget);
    if (!view || !target) return;
    const Rect area = (view->toScreen.Inverse() * target->toScreen).Bounds(target->area);
    const Vec2 toLow = view->area.min - area.min;
    const Vec2 toHigh = view->area.max - area.max;
    // A glide still running would carry the widget away again.
    velocity = {};
    MoveWithin(view->area, {ToShow(toLow.x, toHigh.x), ToShow(toLow.y, toHigh.y)});
}

bool Scroll::Overflows() const {
    const auto view = Locate(Owner());
    if (!view) return false;
    const Vec2 excess = ContentIn(view->area).Size() - view->area.Size();
    return excess.x > 1 || excess.y > 1;
}

void Scroll::Validate() const {
    if (!content) throw std::invalid_argument("a Scroll needs its content");
}

void Scroll::OnLateFrame() {
    // The speed decays by time, not by frame: a fling of 1000 falls to 10 in about 0.9 seconds,
    // then stops outright.
    velocity = velocity.Length() > kSlowestGlide ? velocity * std::exp(-kGlideDrag * Time::RealDelta()) : Vec2();
    if (velocity != Vec2() || content->Owner().LocalPosition() != settledAt) MoveBy(velocity * Time::RealDelta());
}

void Scroll::Draw(Painter& painter, const Placed& placed) {
    const Rect& view = placed.area;
    MoveWithin(view, {});  // The list may have grown shorter.
    const Rect area = ContentIn(view);
    const float shown = view.Size().y / area.Size().y;
    // Put this way round, it also returns on the NaN that 0 divided by 0 gives.
    if (!(shown < 1)) return;
    // Content 1200 high in a view of 300, with 400 hidden above, gives a thumb 75 high that starts
    // 100 below the top.
    const float top = view.max.y - (area.max.y - view.max.y) * shown;
    const Rect bar{{view.max.x - kThumbWidth, top - view.Size().y * shown}, {view.max.x, top}};
    DrawPanel(painter, thumb, bar, thumbColor * placed.tint);
}

DESCRIBE(Scroll, BASE(Mask), FIELDS(content, thumb, thumbColor));

}  // namespace engine
