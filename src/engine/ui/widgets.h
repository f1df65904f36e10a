#pragma once

#include <optional>

#include "engine/core/system.h"
#include "engine/ui/navigator.h"
#include "engine/ui/pointer_router.h"

namespace engine {

/// Brings the pointer, the keys and the pad to the controls. It needs `Input`, and no window.
class Widgets : public System {
public:
    /// Where an object of a canvas is, in screen pixels from the bottom left; nothing while it is inactive.
    static std::optional<Rect> ScreenAreaOf(const GameObject& object);
    /// What a press at this point of the screen would land on.
    static Ref<GameObject> ObjectAt(Vec2 point);

    /// What the mouse or the first finger is over.
    static Ref<GameObject> Hovered();
    /// The control that Enter would work; none while the player uses the pointer.
    static Ref<Control> Focused();
    static void ClearFocus();
    static bool IsPressed(const Control& control);

    void DispatchInterfaceEvents() override;

private:
    PointerRouter pointers;
    Navigator navigator;
};

}  // namespace engine
