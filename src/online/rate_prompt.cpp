/*
 * Runs the game's own rating prompt and, separately, the store's review flow. Both forms of the
 * prompt go through `Open`, which keeps the caller's continuation until `Close` runs it. The store
 * flow takes two requests: the first brings the review info that the second needs.
 */
#include "online/rate_prompt.h"

#include "engine/animation/animator.h"
#include "interface/backdrop/screen_shade.h"
#include "interface/hud/belongings.h"
#include "online/callbacks.h"
#include "online/connection_gate.h"
#include "platform/device.h"

namespace game {
using namespace engine;
using platform::Device;
using platform::Preferences;
using platform::ReviewError;
using platform::StoreReview;

namespace {

// Holds 1 once `OnRated` has run, and the plain prompt is then skipped.
constexpr char kRatedKey[] = "IsRated";
constexpr char kCupcake[] = "SiviCupcake";
// The screen blinks as the prompt goes.
constexpr float kShadeInSpeed = 100;
constexpr float kShadeOutSpeed = 1.5f;
constexpr float kShadeTime = 0.1f;

}  // namespace

void UIPleaseRate::Show(ReturnCycle returnCycle) {
    if (Preferences::GetInt(kRatedKey) == 1 || !pleaseRate) return RunOnce(returnCycle);
    pleaseRate->Open(false, std::move(returnCycle));
}

void UIPleaseRate::Show() {
    // The continuation is empty here, so `RunOnce` has to accept an empty one.
    if (Device::IsPhone()) Show(nullptr);
}

void UIPleaseRate::ShowWithText(ReturnCycle returnCycle) {
    if (!pleaseRate) return RunOnce(returnCycle);
    pleaseRate->Open(true, std::move(returnCycle));
}

void UIPleaseRate::Open(bool withText, ReturnCycle continuation) {
    // Replaces any continuation still kept from an earlier opening, which then does not run.
    returnCycle = std::move(continuation);
    // The click block serves both forms. The text form uses `rateWithText` alone, the plain one
    // the background and the animated panel.
    clickBlock->SetActive(true);
    rateWithText->SetActive(withText);
    background->SetActive(!withText);
    animPanel->Owner().SetActive(!withText);
    if (!withText) animPanel->Play("Rise");
}

void UIPleaseRate::RateGame() {
    if (!Device::IsPhone()) return;
    // Both callbacks lead to `Close`, so the caller goes on whichever is called. Off a phone the
    // button does nothing and the prompt stays open.
    UIAuthManager::OnConnectionCheck(WhileAlive(this, &UIPleaseRate::OnRated), WhileAlive(this, &UIPleaseRate::Close));
}

void UIPleaseRate::OnRated() {
    Log::Info("Что то все так.");
    Preferences::SetInt(kRatedKey, 1);
    AddOwnedItems(kCupcake, 1);
    // Comes after the mark and the cupcake, so that one save covers both.
    Preferences::Save();
    Close();
}

void UIPleaseRate::Close() {
    // Switches off the objects of both forms, so it need not know which one was open.
    rateWithText->SetActive(false);
    clickBlock->SetActive(false);
    background->SetActive(false);
    animPanel->Owner().SetActive(false);
    UITotalShadow::OnShowShadow(kShadeInSpeed);
    UITotalShadow::OnHideShadow(kShadeOutSpeed, kShadeTime);
    // Comes last: a continuation that opens the prompt again would otherwise have it hidden by the
    // lines above.
    RunOnce(returnCycle);
}

void InAppRate::OnStart() {
    // The first component to start keeps the place and a later one removes itself. `UIPleaseRate`
    // does the opposite, where the latest created takes over.
    if (!inAppRate) {
        inAppRate = this;
        return;
    }
    Log::Warning("[InAppRate] Error InAppRate already exists!");
    RemoveComponent();
}

void InAppRate::RatePlease() {
    inAppRate ? inAppRate->LetsRate() : Log::Warning("[InAppRate] Error cant found InAppRate");
}

void InAppRate::LetsRate() {
    StoreReview::Active().RequestReviewFlow(WhileAlive(this, &InAppRate::Launch));
}

void InAppRate::Launch(ReviewError error, const platform::ReviewInfo& playReviewInfo) {
    // The review info is used only after a request without error.
    if (error != ReviewError::NoError) return Log::Warning("[InAppRate] Error by get ReviewInfo:{}", NameOf(error));
    // The callback captures nothing and only logs, so it does not depend on this component still
    // being there.
    StoreReview::Active().LaunchReviewFlow(playReviewInfo, [](ReviewError result) {
        if (result != ReviewError::NoError) Log::Warning("[InAppRate] Error by reauets for Review:{}", NameOf(result));
    });
}

DESCRIBE(UIPleaseRate, FIELDS(clickBlock, background, animPanel, rateWithText), STATICS(pleaseRate),
         METHODS(RateGame, Close));
DESCRIBE(InAppRate, STATICS(inAppRate), METHODS(RatePlease, LetsRate));

}  // namespace game
