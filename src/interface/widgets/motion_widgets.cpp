/*
 * Moves, scrolls and scales interface objects, and evaluates cubic curves for callers that supply
 * the points.
 */
#include "interface/widgets/motion_widgets.h"

#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"

namespace game {
using namespace engine;

namespace {

// A full turn takes 12 seconds.
constexpr float kDegreesPerSecond = 30;

}  // namespace

void UIRotator::OnFrame() {
    Owner().SetLocalAngle(Owner().LocalAngle() - kDegreesPerSecond * Time::Delta());
}

void UIOffsetScroller::OnFrame() {
    // Computed from the clock instead of added up, so images with the same speed stay in step.
    Get<Image>()->textureOffset = {static_cast<float>(Time::Now()) * scrollSpeed, 0};
}

void UIMatOffsetToOffset::OnFrame() {
    current->textureOffset = target->textureOffset;
}

void UIImageFit::OnEnable() {
    const Vec2 screen = Screen::Size();
    // A `size` of 1920x1080 on a 960x540 screen gives a scale of 2 by 2.
    rect->Owner().SetLocalScale({size.x / screen.x, size.y / screen.y});
}

Vec2 UICurve::GetPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    t = Clamp01(t);
    const float rest = 1 - t;
    // The weights add up to 1; at `t` 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return rest * rest * rest * p0 + 3 * rest * rest * t * p1 + 3 * rest * t * t * p2 + t * t * t * p3;
}

// Gives the direction of travel, not normalized: at `t` 0 it is three times `p1 - p0`.
Vec2 UICurve::GetFirstDerivative(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    t = Clamp01(t);
    const float rest = 1 - t;
    return 3 * rest * rest * (p1 - p0) + 6 * rest * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

DESCRIBE(UIRotator);
DESCRIBE(UIOffsetScroller, FIELDS(scrollSpeed));
DESCRIBE(UIMatOffsetToOffset, FIELDS(target, current));
DESCRIBE(UIImageFit, FIELDS(rect, size));

}  // namespace game
