/*
 * Adapts interface objects to the device they run on and measures a phone's frame rate. The
 * counter, its label and its toggle share only the statics of `AndroidFPS`.
 */
#include "interface/settings/platform_widgets.h"

#include "engine/animation/animator.h"
#include "engine/ui.h"
#include "platform/device.h"

namespace game {
using namespace engine;
using platform::Device;

void AndroidFPS::OnFrame() {
    if (!Device::IsPhone()) return;
    ++frameCount;
    time += Time::Delta();
    const float period = 1 / updateRate;
    if (time <= period) return;
    // With `updateRate` 4 the period is 0.25 s: 16 frames in 0.26 s show as 61, and 0.01 s carries
    // over to the next measurement.
    totalFps = Truncate(frameCount / time);
    frameCount = 0;
    time -= period;
}

void UIAndroidFPS::OnFrame() {
    fps->text = AndroidFPS::showFPS ? fmt::format("FPS: {}", AndroidFPS::totalFps) : "";
}

void AndroidFPSToggle::OnEnable() {
    toggle->SetOn(AndroidFPS::showFPS);
}

void AndroidFPSToggle::Toggle() {
    AndroidFPS::showFPS = toggle->IsOn();
}

void UIPlatformDifferense::OnCreate() {
    if (isPlatformPC == Device::IsDesktop()) objPanel->SetLocalScale({});
}

void Switcher_button_pc_ad::OnStart() {
    if (off && Device::IsPhone()) off->SetActive(false);
    if (PC) Get<Animator>()->SetEnabled(true);
    // Must come after the `PC` line: with both flags set, a phone ends with the animator off.
    if (android && Device::IsPhone()) Get<Animator>()->SetEnabled(false);
}

DESCRIBE(AndroidFPS, FIELDS(updateRate), STATICS(totalFps, showFPS));
DESCRIBE(UIAndroidFPS, FIELDS(fps));
DESCRIBE(AndroidFPSToggle, FIELDS(toggle), METHODS(Toggle));
DESCRIBE(UIPlatformDifferense, FIELDS(objPanel, isPlatformPC));
DESCRIBE(Switcher_button_pc_ad, FIELDS(off, PC, android));

}  // namespace game
