/*
 * Changes scenes by way of a loading screen, driven by a chain of coroutines on an object made for
 * that one load. A request opens the loading scene, waits for the sign-in and on phones for the
 * banner, adds the target scene beside the loading one, and then unloads the latter. The static
 * flag is raised once the request is accepted and lowered in the last step, so requests in between
 * are dropped. The boot scene has a shorter path that opens the menu after a pause.
 */
#include "foundation/loading/scene_loader.h"

#include "engine/core.h"
#include "foundation/loading/loading_screen.h"
#include "hero/character.h"
#include "online/online_service.h"
#include "platform/device.h"

namespace game {
using namespace engine;
using platform::Device;

namespace {

constexpr float kBootPause = 1;
constexpr float kSignInLimit = 60;
constexpr float kBannerLimit = 5;
constexpr float kTipReadingTime = 2;
/// The bar runs this far ahead, so that it is full once the scene is prepared.
constexpr float kBarHeadStart = 0.1f;
constexpr int kAmpleMemoryMegabytes = 2700;
constexpr int kModestFrameRate = 30;

// The condition is checked before the time, so one that is already false costs no frame. The
// caller is not told whether the condition or the limit ended the wait, and has to ask again where
// that matters.
Routine WaitWhile(std::function<bool()> condition, float limit) {
    while (condition()) {
        limit -= Time::Delta();
        if (limit <= 0) co_return;
        co_await NextFrame();
    }
}

bool IsSigningIn() {
    return GooglePlayManager::manager && GooglePlayManager::manager->reConnectionGoogle;
}

bool IsBannerPending() {
    return GooglePlayManager::manager && !GooglePlayManager::isBannerAdLoaded();
}

// A progress of 0.9 fills the bar, while `loadProgress` keeps the 0.9. There is no bar to fill
// until one has been enabled.
void ShowProgress(float progress) {
    LoadingSceneManager::loadProgress = progress;
    if (LoadingSceneBar::loadBar) LoadingSceneBar::loadBar->SetFill(progress + kBarHeadStart);
}

}  // namespace

void WaitAndLoadScene::OnStart() {
    StartRoutine(OpenMenuSoon());
}

Routine WaitAndLoadScene::OpenMenuSoon() {
    co_await Seconds(kBootPause);
    Scenes::Load(kMainMenuScene);
}

void LoadingSceneManager::LoadScene(int levelID, float time) {
    if (loadingInProgress) return;
    if (time > 0) Log::Info("*** START LOADING ***");
    lastLoadedScene = levelID;
    GameObject::Create("LoadingManager")->Add<LoadingSceneManager>()->StartLoading(levelID, time);
}

void LoadingSceneManager::StartLoading(int buildIndex, float time) {
    levelID = buildIndex;
    loadingInProgress = true;
    // This object runs the coroutines, so it has to outlive the scene that asked for the load.
    Owner().KeepAcrossScenes();
    if (time <= 0) return Load();
    Log::Info("*** START LOADING ***");
    // The call goes by name, so the string must change along with the method.
    CallAfter("Load", time);
}

void LoadingSceneManager::Load() {
    Scenes::Load(loadingSceneID);
    StartRoutine(ChangeScene());
}

void LoadingSceneManager::OnGooglePlayAuthEnded(bool result) {
    isGooglePlayEnabled = result;
    isAuthEnded = true;
}

Routine LoadingSceneManager::ChangeScene() {
    if (Character::activeCharacter) Character::activeCharacter->Owner().Destroy();
    co_await AwaitSignIn();
    Log::Info("[LOADING] Start Loading Scene");
    ShowProgress(0);
    if (Device::IsPhone()) co_await AwaitBanner();
    co_await Seconds(kTipReadingTime);
    co_await EndOfFrame();
    co_await LoadTarget();
    co_await RemoveLoadingScreen();
    Finish();
}

// Every wait here has a limit: a service that never answers must not keep the player on the loading screen.
Routine LoadingSceneManager::AwaitSignIn() {
    const std::function<bool()> isSigningIn = IsSigningIn;
    co_await WaitWhile(isSigningIn, kSignInLimit);
    if (!GooglePlayManager::manager) co_return;
    if (GooglePlayManager::isGoogleEnabled()) {
        Log::Info("[LOADING] Google Play Games is ready");
        OnGooglePlayAuthEnded(true);
        co_return;
    }

    Log::Info("[LOADING] Start re-connecting Google Play Games");
    // The answer may come after the time limit, when this loader has destroyed itself, so the
    // callback holds a checked reference and not a bare `this`.
    const GooglePlayManager::ReturnResult onAnswer = [self = Ref(this)](bool result) {
        if (self) self->OnGooglePlayAuthEnded(result);
    };
    // Started alongside and not awaited, so that the limit below also covers a check that never
    // returns.
    StartRoutine(GooglePlayManager::manager->CheckInternetConnection(onAnswer));
    const std::function<bool()> isUnanswered = [this] { return !isAuthEnded; };
    co_await WaitWhile(isUnanswered, kSignInLimit);
    if (!isAuthEnded) Log::Warning("[LOADING] ERROR: Re-connecting Google Play Games time out!");
}

Routine LoadingSceneManager::AwaitBanner() {
    GooglePlayManager::ShowBanner();
    const std::function<bool()> isPending = IsBannerPending;
    co_await WaitWhile(isPending, kBannerLimit);
    if (IsBannerPending()) Log::Info("[Loading] Banner Show timer ends");
}

Routine LoadingSceneManager::LoadTarget() {
    // Additive, so the loading screen stays up until the target is there.
    operation = Scenes::Load(levelID, Scenes::Mode::Additive);
    // A load is over at once only when there is no such scene. The menu is better than a blank screen.
    if (Done()) operation = Scenes::Load(kMainMenuScene, Scenes::Mode::Additive);
    while (!Done()) {
        co_await NextFrame();
        // Reported after the frame, so the last pass shows the finished state.
        ShowProgress(operation.Progress());
    }
}

Routine LoadingSceneManager::RemoveLoadingScreen() {
    Log::Info("[LOADING] Start Unload Loading Scene");
    operation = Scenes::Unload(loadingSceneID);
    while (!Done()) co_await NextFrame();
}

void LoadingSceneManager::Finish() {
    // A device with 2700 megabytes gets the default rate, one with 2699 gets 30.
    const bool hasAmpleMemory = Device::MemoryMegabytes() >= kAmpleMemoryMegabytes;
    Time::targetFrameRate = hasAmpleMemory ? Time::kDefaultFrameRate : kModestFrameRate;
    loadingInProgress = false;
    Log::Info("[LOADING] Start Ready Destroy");
    GooglePlayManager::HideBanner();
    Owner().Destroy();
    Log::Info("[LOADING] Start Destroy");
}

DESCRIBE(WaitAndLoadScene);
DESCRIBE(LoadingSceneManager, STATICS(loadingInProgress, loadProgress, lastLoadedScene),
         STATE(isAuthEnded, isGooglePlayEnabled), METHODS(LoadScene, Load, getLevelID, Done));

}  // namespace game
