/*
 * Shows rewarded videos and one reusable banner, and turns the advert service's events into
 * answers and flags for the game. A video request stores its caller, then a routine waits frame by
 * frame until the video can be shown. Failure, timeout or a second request during the wait all end
 * in `AbandonVideo`. The banner has no caller to answer: its events set flags that `ShowBanner`
 * and `HideBanner` go by.
 */
#include "engine/core.h"
#include "foundation/loading/scene_loader.h"
#include "hero/char_handler.h"
#include "interface/backdrop/screen_shade.h"
#include "online/adverts/advert_controls.h"
#include "online/callbacks.h"
#include "online/online_service.h"
#include "platform/device.h"

namespace game {
using namespace engine;
using platform::Adverts;

namespace {

constexpr float kVideoLoadLimit = 60;

void ShowLoadingLock() {
    Log::Info("[ADS] Ad show loading event");
    // `HideLoadingLock` repeats this choice to undo the same cover, so change both together.
    CharHandler::charHandler ? UIAdLock::SetLock(true) : UITotalShadow::OnShowShadow(1);
}

void HideLoadingLock() {
    Log::Info("[ADS] Ad hide loading event");
    CharHandler::charHandler ? UIAdLock::SetLock(false) : UITotalShadow::OnHideShadow(1);
}

}  // namespace

void GooglePlayManager::ShowRewardedAd(ReturnResult returnResult) {
    if (!manager) return;
    Log::Info("[ADS] RewardedAd call");
    manager->resultRewarded = std::move(returnResult);
    manager->AskForVideo();
}

void GooglePlayManager::AskForVideo() {
    // `isInternetExists` is what the last check found; nothing is probed here.
    if (!platform::Device::IsPhone() || !isInternetExists || !isGoogleEnabled()) {
        Log::Info("[ADS] Rewarded Ad conditions lost");
        return AnswerVideo(false);
    }
    // A request during another's wait starts no second video. It cancels the wait, and the new
    // caller, who has already replaced the old one, hears false.
    if (waitRewardedAdLoading) {
        Log::Info("[ADS] RewardedAd is missed");
        return AbandonVideo();
    }
    Log::Info("[ADS] RewardedAd loading");
    // `RequestRewardedAd` is public, so a video may have been requested ahead; it is then used as
    // it is.
    if (!rewardedAd) RequestRewardedAd();
    waitRewardedAdLoading = StartRoutine(WaitRewardedAdLoading());
}

void GooglePlayManager::RequestRewardedAd() {
    platform::RewardedVideo::Events events;
    events.failedToLoad = WhileAlive(this, [this](const std::string& message) {
        Log::Warning("[ADS] RewardedAd event error: {}", message);
        AbandonVideo();
    });
    events.earnedReward = WhileAlive(this, [this] { AnswerVideo(true); });
    events.closed = WhileAlive(this, [this] { AnswerVideo(false); });
    rewardedAd = Adverts::Active().MakeRewardedVideo(rewardedUnitId, std::move(events));
    rewardedAd->Load();
}

Routine GooglePlayManager::WaitRewardedAdLoading() {
    ShowLoadingLock();
    // Readiness is tested before the time. With frames of 0.5, the timer is exactly 60 after 120
    // waits, which still passes; the next wait makes it 60.5 and the video is given up.
    for (float timer = 0; !rewardedAd->IsLoaded(); timer += Time::Delta()) {
        if (timer > kVideoLoadLimit) {
            Log::Warning("[ADS] Rewarded video ad force destroyed by timer");
            AbandonVideo();
            co_return;
        }
        co_await NextFrame();
    }
    rewardedAd->Show();
    HideLoadingLock();
    // With the pointer empty, the next request makes a new video.
    rewardedAd.reset();
}

/// The answer comes last, so that the caller may ask for another video from inside it.
void GooglePlayManager::AbandonVideo() {
    // The handle is emptied before the caller is answered. A request made from inside the answer
    // would otherwise look like one made during a wait, and be cancelled.
    std::exchange(waitRewardedAdLoading, {}).Stop();
    rewardedAd.reset();
    HideLoadingLock();
    AnswerVideo(false);
}

void GooglePlayManager::AnswerVideo(bool earned) {
    // Calls a copy, because the answer may call `ShowRewardedAd`, which replaces `resultRewarded`
    // while it runs. The member is not cleared, so the closing event reaches the same caller after
    // the reward.
    if (const ReturnResult answer = resultRewarded) answer(earned);
}

void GooglePlayManager::ShowBanner() {
    if (!manager) return;
    // Clears an old failure, so that `isBannerAdLoaded` reports the new attempt. While a load is
    // under way nothing more is started.
    manager->isBannerFailed = false;
    if (manager->isBannerLoaded) {
        Log::Info("[ADS] Banner show");
        manager->bannerView->Show();
    } else if (!manager->isBannerOnFirstLoading) {
        manager->RequestBannerAd();
    }
}

void GooglePlayManager::HideBanner() {
    if (!manager) return;
    Log::Info("[ADS] Banner hide");
    if (manager->isBannerLoaded) manager->bannerView->Hide();
}

void GooglePlayManager::RequestBannerAd() {
    Log::Info("[ADS] Banner loading start");
    // Stays true after a success; only a failure clears it and lets `ShowBanner` load again, with
    // the same banner object.
    isBannerOnFirstLoading = true;
    if (!bannerView) {
        bannerView = Adverts::Active().MakeBanner(bannerViewUnitAd,
                                                  {.failedToLoad = WhileAlive(this, &GooglePlayManager::OnBannerFailed),
                                                   .loaded = WhileAlive(this, &GooglePlayManager::OnBannerLoaded)});
    }
    bannerView->Load();
}

void GooglePlayManager::OnBannerLoaded() {
    Log::Info("[ADS] Banner loaded");
    // Set before the call to `HideBanner` below, which leaves a banner that is not loaded alone. A
    // banner that arrives after the loading screen has gone is hidden but stays ready.
    isBannerLoaded = true;
    if (LoadingSceneManager::loadingInProgress) return bannerView->Show();
    Log::Info("[ADS] Banner miss loading");
    HideBanner();
}

void GooglePlayManager::OnBannerFailed(const std::string& message) {
    Log::Warning("[ADS] BannerAd event error: {}", message);
    isBannerFailed = true;
    isBannerOnFirstLoading = false;
    isBannerLoaded = false;
}

}  // namespace game
