/*
 * Picks the camera in charge and maps between world units and pixels. All mappings go through
 * ProjectionFrom; drawing starts from the drawn transform and the others from Position, so the two
 * may differ.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr float kSmallestHalfHeight = 0.01f;

}  // namespace

DESCRIBE(Camera, FIELDS(halfHeight, priority, background), ORDER(-100));

Ref<Camera> Camera::Current() {
    Camera* best = nullptr;
    for (const Ref<Component>& instance : World::Current().InstancesOf(TypeOf<Camera>())) {
        auto* camera = static_cast<Camera*>(instance.Get());
        // On equal priority the later instance replaces the earlier one.
        if (camera && camera->IsRunning() && (!best || camera->priority >= best->priority)) best = camera;
    }
    return best;
}

Rect Camera::View() const {
    return {ScreenToWorld({0, 0}), ScreenToWorld(Screen::Size())};
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return ProjectionFrom(Position()).Point(point);
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    return ProjectionFrom(Position()).Inverse().Point(pixel);
}

Affine Camera::DrawnProjection() const {
    return ProjectionFrom(Owner().DrawnTransform().origin);
}

Affine Camera::ProjectionFrom(Vec2 centre) const {
    const Vec2 middle = Screen::Size() / 2;
    // Half the screen's height shows halfHeight units: 720 pixels and a halfHeight of 6 give 360 /
    // 6 = 60 pixels per unit. The lower limit keeps a halfHeight of 0 from dividing by zero.
    const float pixelsPerUnit = middle.y / std::max(halfHeight, kSmallestHalfHeight);
    return Affine::From(middle - centre * pixelsPerUnit, 0, {pixelsPerUnit, pixelsPerUnit});
}

}  // namespace engine
