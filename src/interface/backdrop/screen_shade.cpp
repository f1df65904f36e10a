/*
 * Moves the alpha of one image towards 1 or 0, a little in each physics step. The static calls
 * store their speed in the registered shade and go through `FadeTo`, at once or by way of
 * `HideAfterTime`.
 */
#include "interface/backdrop/screen_shade.h"

#include "engine/ui/image.h"

namespace game {
using namespace engine;
namespace {

constexpr float kAlphaPerSecond = 5;

}  // namespace

DESCRIBE(UITotalShadow, FIELDS(shadowImage, speed), STATICS(shadow), METHODS(HideAfterTime));

void UITotalShadow::OnCreate() {
    shadow = this;
}

void UITotalShadow::OnShowShadow(float speed) {
    if (!shadow) return;
    shadow->speed = speed;
    shadow->FadeTo(1);
}

void UITotalShadow::OnShowShadow(float speed, float hideTime) {
    OnShowShadow(speed);
    OnHideShadow(speed, hideTime);
}

void UITotalShadow::OnHideShadow(float speed) {
    if (!shadow) return;
    shadow->speed = speed;
    shadow->FadeTo(0);
}

void UITotalShadow::OnHideShadow(float speed, float delay) {
    if (!shadow) return;
    // `Fade` reads the speed anew in each step, so this also changes the pace of a fade that is
    // already running.
    shadow->speed = speed;
    shadow->CallAfter("HideAfterTime", delay);
}

void UITotalShadow::HideAfterTime() {
    FadeTo(0);
}

void UITotalShadow::FadeTo(float alpha) {
    // Two fades with different targets would pull the alpha to and fro, and neither loop might
    // end.
    shadowRun.Stop();
    shadowRun = StartRoutine(Fade(alpha));
}

Routine UITotalShadow::Fade(float alpha) {
    // The exact comparison works because `MoveTowards` stops on the target and does not overshoot
    // it.
    while (shadowImage->color.a != alpha) {
        shadowImage->color.a = MoveTowards(shadowImage->color.a, alpha, speed * kAlphaPerSecond * Time::kPhysicsStep);
        co_await NextPhysicsStep();
    }
}

DESCRIBE(UITotalShadow_Catch, FIELDS(speed, hideTime), METHODS(OnCatchShadowEvent, OffCatchShadowEvent));

void UITotalShadow_Catch::OnCatchShadowEvent() {
    hideTime > 0 ? UITotalShadow::OnShowShadow(speed, hideTime) : UITotalShadow::OnShowShadow(speed);
}

void UITotalShadow_Catch::OffCatchShadowEvent() {
    UITotalShadow::OnHideShadow(speed);
}

}  // namespace game
