/*
 * Checks whether the internet can be reached, starts the platform's game services and signs the
 * player in. One manager lives across scenes; on a phone it begins by itself after a short delay.
 * A check first refreshes the shared internet flag, and only if that is set does it go on to
 * `OnWebConnection`, which activates the services once and then signs in. The handle of the
 * running sign-in is shared, so that two checks do not sign in at the same time. The quick check
 * stands apart: it reports to its caller and leaves the flag and the sign-in alone.
 */
#include "online/online_service.h"

#include "engine/core.h"
#include "interface/menus/menu_widgets.h"
#include "online/achievements/achievement_manager.h"
#include "online/achievements/achievements_base.h"
#include "online/analytics.h"
#include "online/callbacks.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "platform/web_request.h"

namespace game {
using namespace engine;
using platform::GameServices;
using platform::Settings;

namespace {

constexpr float kStartUpDelay = 0.5f;
// Seconds to wait for the service's answer, so that a sign-in that is never answered cannot hold
// up the routine for good.
constexpr float kSignInLimit = 30;
/// A reply of no more than this many bytes is doubted for a while before it counts.
constexpr std::size_t kDoubtfulReply = 10;
constexpr float kDoubtingTime = 13;
constexpr char kAllAchievements[] = "AllAchievements";

struct Probe {
    bool isReachable = false;
    /// Empty when no page was asked for.
    std::optional<std::size_t> bytes;
    std::string error;
};

// Without an address, the game services are asked instead and `bytes` stays empty, which callers
// can tell from a reply of 0 bytes. With one, any reply that has a body counts as reachable.
Routine RunProbe(Probe* probe) {
    const std::string address = Settings::GetString("probe.address");
    if (address.empty()) {
        co_await NextFrame();
        probe->isReachable = GameServices::Active().IsReachable();
        co_return;
    }

    const platform::RequestLimits limits{.time = std::chrono::milliseconds(Settings::GetInt("probe.milliseconds"))};
    auto request = platform::WebRequest::Get(address, limits);
    // Measured on the real clock, as the request's own limit is, so a paused or slowed game does
    // not stretch it.
    const double deadline = Time::RealNow() + std::chrono::duration<double>(limits.time).count();
    do {
        co_await NextFrame();
    } while (!request.IsDone() && Time::RealNow() < deadline);
    // Over at once in play. A script's frames outrun the wall clock, and the server is owed the rest of its time.
    request.Wait();
    *probe = {!request.Body().empty(), request.Body().size(), request.Error()};
}

Routine RefreshInternetFlag() {
    Probe probe;
    co_await RunProbe(&probe);
    GooglePlayManager::isInternetExists = probe.isReachable;
}

}  // namespace

void GooglePlayManager::OnStart() {
    // A scene loaded later may bring its own manager. That one removes itself, and the first keeps
    // its state.
    if (manager && manager != this) return Owner().Destroy();
    manager = this;
    Owner().KeepAcrossScenes();
    rewardedUnitId = Settings::GetString("adverts.rewardedUnit");
    bannerViewUnitAd = Settings::GetString("adverts.bannerUnit");
    if (platform::Device::IsPhone()) CallAfter("Begin", kStartUpDelay);
}

bool GooglePlayManager::isGoogleEnabled() {
    return manager && GameServices::Active().IsAuthenticated();
}

void GooglePlayManager::Begin() {
    UIWaitForLoading::ShowLoading();
    StartRoutine(CheckInternetConnection());
}

Routine GooglePlayManager::CheckInternetConnection() {
    co_await RefreshInternetFlag();
    if (!isInternetExists) co_return;
    // Joins a sign-in that is already running instead of starting a second one.
    if (!reConnectionGoogle) reConnectionGoogle = StartRoutine(OnWebConnection());
    co_await reConnectionGoogle;
}

// Unlike the version without a callback, this waits for a running sign-in to end and then starts a
// new one, so the answer comes from a fresh attempt. The callback runs in either case, with false
// when the internet cannot be reached.
Routine GooglePlayManager::CheckInternetConnection(ReturnResult returnResult) {
    co_await RefreshInternetFlag();
    if (isInternetExists) {
        while (reConnectionGoogle) co_await NextFrame();
        reConnectionGoogle = StartRoutine(OnWebConnection());
        co_await reConnectionGoogle;
    }
    returnResult(isInternetExists && isGoogleEnabled());
}

// Without a manager no check is made and `returnResult` is not called.
void GooglePlayManager::GetInternetStatusFaster(ReturnResult returnResult) {
    if (manager) manager->StartRoutine(manager->ProbeQuickly(std::move(returnResult)));
}

Routine GooglePlayManager::ProbeQuickly(ReturnResult returnResult) {
    Probe probe;
    co_await RunProbe(&probe);
    // An empty `bytes` compares as less than any number, so a check that asked for no page takes
    // neither branch and answers at once. A reply of 11 bytes also passes straight on, while one
    // of 10 waits 13 seconds first.
    if (probe.bytes > kDoubtfulReply) {
        Log::Info("[InternetStatus]Faster bytes downloaded:{}", *probe.bytes);
        Log::Info("[InternetStatus]Faster error:{}", probe.error);
    } else if (probe.bytes) {
        co_await Seconds(kDoubtingTime);
    }
    // Stricter than the flag: a body that came with an error does not count.
    returnResult(probe.isReachable && probe.error.empty());
}

Routine GooglePlayManager::ActivatePlatform() {
    co_await NextFrame();
    co_await NextFrame();
    Log::Info(">>>> PGP - Activate!");
    RequestRewardedAd();
    config.debugLog = true;
    GameServices::Active().Activate(config);
    co_await NextFrame();
    // Set last, after the services have had a frame to start, so that later sign-ins skip this
    // routine.
    isActivated = true;
}

Routine GooglePlayManager::OnWebConnection() {
    if (!isActivated) co_await ActivatePlatform();
    // Cleared before the request, since the wait below ends as soon as it is true.
    isConnectionCreated = false;
    isAuthenticated = isGoogleEnabled();
    // A player who is signed in already is not asked again, but the follow-up steps still run.
    if (isAuthenticated) {
        OnSignedIn(">>>> EXISTED SOCIAL AUTH: OK!");
        co_return;
    }

    GameServices::Active().Authenticate(WhileAlive(this, [this](bool success) {
        isAuthenticated = success;
        isConnectionCreated = true;
    }));
    // Ends with the answer or after 30 seconds of summed frame times, whichever is first. An
    // answer of failure also ends it, which is why success is kept in a flag of its own.
    for (float left = kSignInLimit; !isConnectionCreated && left > 0; left -= Time::Delta()) co_await NextFrame();
    isAuthenticated ? OnSignedIn(">>>> NEW SOCIAL AUTH: OK!") : Log::Warning(">>>> SOCIAL AUTH: ERROR");
}

// Both ways of being signed in end here, so the event, the achievement check and the end of the
// loading screen are the same for each.
void GooglePlayManager::OnSignedIn(std::string_view report) {
    Log::Info("{}", report);
    GAInstance::SendEvent("Globals", "Player", "AuthPlayer", 1);
    CheckAllAchievements();
    UIWaitForLoading::ForcedEnd();
}

void GooglePlayManager::CheckAllAchievements() {
    if (!AchievementsBase::aBase) return;
    const auto isMissing = [](const Achievement& other) {
        // Achievements of other platforms cannot hold the final one back, and the final one is
        // left out because it would otherwise wait for itself.
        return other.IsRightPlatform() && other.link != kAllAchievements && !AchievementManager::IsUnlocked(other.link);
    };
    if (std::ranges::none_of(AchievementsBase::aBase->achievementBase, isMissing)) {
        AchievementManager::SetData(kAllAchievements, "Times", 1);
    }
}

void GooglePlayManager::UnlockAchievement(const std::string& link) {
    // Dropped, not queued: an unlock asked for while offline or signed out is not sent later from
    // here.
    if (!Authenticated() || !isInternetExists) return;
    GameServices::Active().UnlockAchievement(link, [](bool success) {
        success ? Log::Info(">>> Something gones OK!") : Log::Warning(">>> Something gones ERROR!");
    });
}

DESCRIBE(GooglePlayManager, STATICS(manager, isInternetExists),
         STATE(isGoogleEnabled, Authenticated, isActivated, isAuthenticated, isConnectionCreated, rewardedUnitId,
               bannerViewUnitAd, isBannerAdLoaded, isBannerLoaded, isBannerFailed, saveString),
         METHODS(Begin, UnlockAchievement, CheckAllAchievements, RequestRewardedAd, ShowBanner, HideBanner,
                 LoadFromCloud, SaveToCloud, LoadGame, SaveGame, CheckInternet, SyncAchievementsWithGoogle,
                 OpenAchievementsWithGoogle, ShowOfferwallAd));

}  // namespace game
