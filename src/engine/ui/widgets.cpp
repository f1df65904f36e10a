/*
 * Tells what lies at a point of the screen and what is hovered, focused or pressed, the latter
 * three from the pointers and navigator of the current Widgets system. Without such a system those
 * queries give null or false. Each dispatch updates the pointers first, because their use puts the
 * navigator to rest before its own update.
 */
#include "engine/ui/widgets.h"

#include "engine/ui/canvas.h"

namespace engine {

std::optional<Rect> Widgets::ScreenAreaOf(const GameObject& object) {
    const auto placed = Locate(object);
    return placed ? std::optional(placed->ScreenArea()) : std::nullopt;
}

Ref<GameObject> Widgets::ObjectAt(Vec2 point) {
    const std::vector<Placed> targets = PointerTargets();
    // The first target that covers the point wins, so the order of the list decides between
    // overlapping ones.
    const auto hit = std::ranges::find_if(targets, [&](const Placed& target) { return target.Covers(point); });
    return hit != targets.end() ? hit->object : nullptr;
}

// A canvas can be drawn in a world that takes no input.

Ref<GameObject> Widgets::Hovered() {
    return currentSystem<Widgets> ? currentSystem<Widgets>->pointers.Hovered() : nullptr;
}

Ref<Control> Widgets::Focused() {
    return currentSystem<Widgets> ? currentSystem<Widgets>->navigator.Focused() : nullptr;
}

void Widgets::ClearFocus() {
    if (currentSystem<Widgets>) currentSystem<Widgets>->navigator.Rest();
}

bool Widgets::IsPressed(const Control& control) {
    const Widgets* widgets = currentSystem<Widgets>;
    return widgets && (widgets->pointers.IsPressing(control) || widgets->navigator.IsPressing(control));
}

void Widgets::DispatchInterfaceEvents() {
    const bool pointerWasUsed = pointers.Update();
    if (pointerWasUsed) navigator.Rest();
    navigator.Update();
}

}  // namespace engine
