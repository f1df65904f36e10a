/*
 * Picks what a scene shows when its components are enabled or started: one of two objects by
 * difficulty, an object kept or switched off by device, and a text label naming the device.
 */
#include "world/flow/variant_switches.h"

#include "engine/ui/text.h"
#include "hero/char_handler.h"
#include "platform/device.h"
#include "world/switching.h"

namespace game {
using namespace engine;

DESCRIBE(HandleDifficulty, FIELDS(easyObject, hardObject));

// Without a handler neither object is touched. Every difficulty other than EASY gets the hard
// object.
void HandleDifficulty::OnEnable() {
    if (!CharHandler::charHandler) return;
    const bool isEasy = CharHandler::charHandler->currentDif == CharChoice::Difficult::EASY;
    Activate(isEasy ? easyObject : hardObject);
}

DESCRIBE(PlatformHandle, FIELDS(onlyPC, onlyAndroid));

bool PlatformHandle::IsPlatformPC() {
    return platform::Device::IsDesktop();
}

bool PlatformHandle::isPlatformAndroid() {
    return platform::Device::IsPhone();
}

void PlatformHandle::OnStart() {
    // With neither flag set the object always stays; with both set it stays only where both device
    // tests hold.
    if ((onlyPC && !IsPlatformPC()) || (onlyAndroid && !isPlatformAndroid())) Owner().SetActive(false);
}

DESCRIBE(DebugPlatformShow);

void DebugPlatformShow::OnStart() {
    const Ref<Text> label = FindTemplate("platform_label").CreateUnder(Owner())->GetInChildren<Text>();
    label->text = fmt::format("Platform is: {}", PlatformHandle::IsPlatformPC() ? "Desktop" : "Android");
}

}  // namespace game
