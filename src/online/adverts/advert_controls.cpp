/*
 * Covers the screen while a video loads and runs the offer to revive for one. WatchVideo asks the
 * service for a video, and the answer lifts the lock and either revives the hero or calls Break.
 */
#include "online/adverts/advert_controls.h"

#include "engine/ui/text.h"
#include "foundation/settings/settings_screen.h"
#include "interface/results/death_panel.h"
#include "online/online_service.h"
#include "online/waiting_text.h"

namespace game {
using namespace engine;

namespace {

constexpr float kLongestLock = 80;

}  // namespace

void UIAdLock::OnCreate() {
    adLock = this;
    blackmask->SetActive(false);
}

void UIAdLock::SetLock(bool isLocked) {
    if (!adLock) return;
    adLock->blackmask->SetActive(isLocked);
    // A repeated lock starts the full 80 seconds again.
    adLock->timer = 0;
    // Not on creation: the scene's settings may wake after the lock.
    adLock->lang = SettingManager::GetLangID();
}

void UIAdLock::OnFrame() {
    if (!blackmask->IsActiveSelf()) return;
    title->text = InTwoLanguages("advert.waiting", lang) + WaitingDots();
    timer += Time::Delta();
    if (timer > kLongestLock) SetLock(false);
}

void UIWatchVideo::WatchVideo() {
    const Ref<UIDeathMessege> death = UIDeathMessege::deathMessege;
    // Without the service no answer would come to release the countdown.
    if (!canShowAd || death->waitForViewVideo || !GooglePlayManager::manager) return;
    // Both flags are set before the request, so a second press is refused even if the answer comes
    // at once.
    canShowAd = false;
    death->waitForViewVideo = true;
    // The callback captures nothing, so it does not depend on this component still being there.
    GooglePlayManager::ShowRewardedAd([](bool earned) {
        UIAdLock::SetLock(false);
        earned ? UIDeathMessege::RespawnByAd() : UIDeathMessege::Break();
    });
}

void UIAds::OnStart() {
    isAdBlocking = false;
    Owner().Destroy();
}

DESCRIBE(UIAdLock, FIELDS(blackmask, title), METHODS(SetLock), STATICS(adLock));
DESCRIBE(UIWatchVideo, STATE(canShowAd), METHODS(WatchVideo));
DESCRIBE(UIAds, STATE(isEnabled), STATICS(isAdBlocking));

}  // namespace game
