/*
 * Tests whether a placed object shows at a screen point, and visits an object's enabled widgets.
 */
#include "engine/ui/widget.h"

#include "engine/core/describe.h"

namespace engine {

bool Placed::Covers(Vec2 point) const {
    // The determinant is tested before the inverse is taken, since a transform flattened to
    // nothing has none.
    return tint.a > 0 && clip.Contains(point) && toScreen.Determinant() != 0 &&
           area.Contains(toScreen.Inverse().Point(point));
}

void ForEachWidget(const GameObject& object, FunctionRef<void(Widget&)> visit) {
    for (Component* component : object.Components()) {
        if (component->IsEnabled() && component->Description().IsA(TypeOf<Widget>())) {
            visit(static_cast<Widget&>(*component));
        }
    }
}

DESCRIBE(Widget);
DESCRIBE(Group, BASE(Widget), FIELDS(alpha));
DESCRIBE(Mask, BASE(Widget));

}  // namespace engine
