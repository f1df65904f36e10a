#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "platform/services/adverts.h"
#include "platform/services/game_services.h"

namespace game {

/// Takes the items of a saved game's text from the cloud, "key:value" each and ';' between, into this device's
/// progress. Items that make no sense are passed over.
void MergeCloudProgress(std::string_view saveString);

/// The online service, kept across scenes: reachability, sign-in, adverts and the cloud saved game.
/// The static entry points do nothing, and give no answer, without it.
class GooglePlayManager : public engine::Component {
public:
    using ReturnResult = std::function<void(bool)>;

    static inline engine::Ref<GooglePlayManager> manager;
    /// What the last `CheckInternetConnection` found.
    static inline bool isInternetExists = false;

    /// The sign-in, while it runs.
    engine::RoutineHandle reConnectionGoogle;
    bool isActivated = false;
    bool isAuthenticated = false;      ///< How the last sign-in ended.
    bool isConnectionCreated = false;  ///< Its answer has arrived.

    /// The player is signed in.
    static bool isGoogleEnabled();
    static bool Authenticated() { return isGoogleEnabled(); }

    /// Signs in in the background. A phone does so by itself as the game starts.
    void Begin();
    /// Probes and signs in. Answers once, before it ends, with whether the player is signed in.
    /// The caller runs it on a component of its own.
    engine::Routine CheckInternetConnection(ReturnResult returnResult);
    /// Only probes, and leaves `isInternetExists` alone.
    static void GetInternetStatusFaster(ReturnResult returnResult);

    /// Dropped while offline or signed out.
    static void UnlockAchievement(const std::string& link);
    /// Awards the achievement for having all the others, if it is due.
    void CheckAllAchievements();

    // Adverts.

    std::string rewardedUnitId;
    std::string bannerViewUnitAd;
    bool isBannerOnFirstLoading = false;  ///< A load was started and has not failed.
    bool isBannerLoaded = false;
    bool isBannerFailed = false;

    /// A watched video answers true and then, as it closes, false. Anything else answers false once.
    static void ShowRewardedAd(ReturnResult returnResult);
    void RequestRewardedAd();
    static void ShowBanner();
    static void HideBanner();
    /// The banner has loaded, or failed to.
    static bool isBannerAdLoaded() { return manager && (manager->isBannerLoaded || manager->isBannerFailed); }

    // The cloud saved game.

    std::string m_saveName = "qx_cloud_game_save";
    /// The text that the last load brought, which is also what a save writes.
    std::string saveString;

    void LoadFromCloud();
    void SaveToCloud();
    void LoadGame();

    // Moments that the game and its controls report. Progress is kept on the device, so none needs any work.
    static void SaveGame() {}
    void CheckInternet() {}
    void SyncAchievementsWithGoogle() {}
    void OpenAchievementsWithGoogle() {}
    void ShowOfferwallAd() {}

private:
    void OnStart() override;

    engine::Routine CheckInternetConnection();
    engine::Routine ProbeQuickly(ReturnResult returnResult);
    engine::Routine OnWebConnection();
    engine::Routine ActivatePlatform();
    void OnSignedIn(std::string_view report);

    void AskForVideo();
    engine::Routine WaitRewardedAdLoading();
    void AbandonVideo();
    void AnswerVideo(bool earned);
    void RequestBannerAd();
    void OnBannerLoaded();
    void OnBannerFailed(const std::string& message);

    void OpenCloudSave(bool saving);
    void OnCloudRead(platform::SaveStatus status, const std::optional<std::string>& data);

    platform::GameServices::Configuration config;
    std::shared_ptr<platform::RewardedVideo> rewardedAd;
    /// The latest caller, who also hears what is left of an earlier video.
    ReturnResult resultRewarded;
    engine::RoutineHandle waitRewardedAdLoading;
    std::shared_ptr<platform::Banner> bannerView;
};

}  // namespace game
