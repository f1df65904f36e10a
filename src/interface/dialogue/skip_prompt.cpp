/*
 * Offers the player a skip and carries it out after a short delay. SkipWith stores the callback
 * and shows the panel; a press hides the panel and may darken the screen; SkipAfterTime then runs
 * the callback, lifts the darkness and ends the scene zone that is playing.
 */
#include "interface/dialogue/skip_prompt.h"

#include <utility>

#include "interface/backdrop/screen_shade.h"
#include "interface/dialogue/scene_zone.h"
#include "platform/device.h"

namespace game {
using namespace engine;

namespace {

constexpr float kSkipDelay = 0.5f;
constexpr float kFadeSpeed = 1;

/// A skip of a door's flight or of a chat must not use up a scene further on that the hero has not reached yet.
Ref<Skipdestroyer> PlayingSceneZone() {
    for (const Ref<Skipdestroyer>& zone : FindAll<Skipdestroyer>()) {
        if (zone->isPlaying) return zone;
    }
    return nullptr;
}

}  // namespace

void UISkip::OnCreate() {
    skip = this;
    skipPanel->SetActive(false);
}

void UISkip::SkipWith(ReturnSkip returnSkip, bool showShadows) {
    if (!skip || skip->isInited()) return;
    skip->returnSkip = std::move(returnSkip);
    skip->showShadows = showShadows;
    skip->skipPanel->SetActive(true);
}

void UISkip::Break() {
    if (!skip) return;
    skip->skipPanel->SetActive(false);
    skip->returnSkip = nullptr;
}

void UISkip::Skip() {
    if (platform::Device::IsPhone()) SkipSpace();
}

void UISkip::SkipSpace() {
    // The panel's visibility is the guard: a press hides it at once, so a second press during the
    // delay does nothing.
    if (!isInited()) return;
    skipPanel->SetActive(false);
    CallAfter("SkipAfterTime", kSkipDelay);
    isScreenBlack = showShadows;
    if (isScreenBlack) UITotalShadow::OnShowShadow(kFadeSpeed);
}

void UISkip::SkipAfterTime() {
    // The callback is taken out before it runs, so an offer that it makes itself is not wiped.
    // After a Break in the delay there is none to run, but the screen is still brightened and the
    // zone still ended.
    if (const ReturnSkip callback = std::exchange(returnSkip, nullptr)) callback();
    if (std::exchange(isScreenBlack, false)) UITotalShadow::OnHideShadow(kFadeSpeed);
    if (const Ref<Skipdestroyer> zone = PlayingSceneZone()) zone->ExitFunction();
}

DESCRIBE(UISkip, FIELDS(skipPanel), STATE(isInited, showShadows), STATICS(skip),
         METHODS(Break, Skip, SkipSpace, SkipAfterTime));

}  // namespace game
