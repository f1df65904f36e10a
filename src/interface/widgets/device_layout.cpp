/*
 * Fits one set of panels to the device as each object is created, by switching objects off or
 * moving them.
 */
#include "interface/widgets/device_layout.h"

#include "platform/device.h"

namespace game {
using namespace engine;
using platform::Device;

void PhoneOnly::OnCreate() {
    if (!Device::IsPhone()) Owner().SetActive(false);
}

void DesktopOnly::OnCreate() {
    if (Device::IsPhone()) Owner().SetActive(false);
}

void PhonePlacement::OnCreate() {
    // Elsewhere the widget keeps the layout it was authored with.
    if (!Device::IsPhone()) return;
    Get<Box>()->anchor = anchor;
    Owner().SetLocalPosition(at);
    Owner().SetLocalScale({scale, scale});
}

DESCRIBE(PhoneOnly);
DESCRIBE(DesktopOnly);
DESCRIBE(PhonePlacement, FIELDS(anchor, at, scale));

}  // namespace game
