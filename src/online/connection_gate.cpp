/*
 * Puts a connection check before online actions and hands control back through one of two stored
 * continuations. OnConnectionCheck runs Check behind the loader; success leads to Restore, and
 * failure to the panel, where OnRetry starts another check and OnCancel gives up. Restore and
 * OnCancel each empty the other's continuation, so at most one of a pair runs.
 */
#include "online/connection_gate.h"

#include "engine/ui.h"
#include "foundation/settings/settings_screen.h"
#include "online/callbacks.h"
#include "online/online_service.h"
#include "online/waiting_text.h"

namespace game {
using namespace engine;

namespace {

constexpr float kWaitLimit = 120;
constexpr float kHeightWhileRetrying = 500;
constexpr float kHeightWithButtons = 658;

}  // namespace

bool UIAuthManager::isVisible() {
    return authManager && (authManager->panel->IsActiveSelf() || authManager->liteLoaderPanel->IsActiveSelf());
}

void UIAuthManager::OnCreate() {
    authManager = this;
    panel->SetActive(false);
}

void UIAuthManager::OnConnectionCheck(HandlerConnectionRestore restore, HandlerConnectionLost lost) {
    if (!authManager) return;
    Log::Info("[AUTH] Google Enabled: {}", GooglePlayManager::isGoogleEnabled() ? "True" : "False");
    authManager->Reset(std::move(restore), std::move(lost));
    authManager->StartRoutine(authManager->Check());
}

void UIAuthManager::OnConnectionLost(HandlerConnectionRestore restore, HandlerConnectionLost lost) {
    if (!authManager) return;
    authManager->Reset(std::move(restore), std::move(lost));
    authManager->panel->SetActive(true);
    authManager->RefreshPanel();
}

void UIAuthManager::Reset(HandlerConnectionRestore restore, HandlerConnectionLost lost) {
    // A check still running for the previous request must not answer for the new pair. For the
    // same reason OnConnectionCheck starts its routine only after this.
    StopRoutines();
    connectionTest = {};
    lang = SettingManager::GetLangID();
    onConnectionRestore = std::move(restore);
    onConnectionLost = std::move(lost);
    liteLoaderPanel->SetActive(false);
    panel->SetActive(false);
}

Routine UIAuthManager::Check() {
    isCheckEnded = false;
    checkResult = false;
    liteLoaderPanel->SetActive(true);

    if (const Ref<GooglePlayManager> service = GooglePlayManager::manager) {
        // A reconnection already under way may finish first. This wait and the one below each
        // count down from 120, so the loader can stay up for 240 in all.
        for (float left = kWaitLimit; service->reConnectionGoogle && left > 0; left -= Time::Delta()) {
            co_await NextFrame();
        }
        StartRoutine(service->CheckInternetConnection(WhileAlive(this, &UIAuthManager::OnCheckResult)));
        // OnCheckResult ends this wait by setting isCheckEnded; on a timeout checkResult is still
        // false.
        for (float left = kWaitLimit; !isCheckEnded && left > 0; left -= Time::Delta()) co_await NextFrame();
        if (!isCheckEnded) Log::Warning("[AUTH] Abort connection check - Time Out");
    }
    // Without a service checkResult is also false, which leads to the panel. The continuations are
    // passed as copies, because Reset overwrites the members. Reset also stops this component's
    // routines, this one among them, so no step should follow.
    checkResult ? Restore() : OnConnectionLost(onConnectionRestore, onConnectionLost);
}

void UIAuthManager::OnCheckResult(bool result) {
    isCheckEnded = true;
    checkResult = result;
}

/// The gate is put away first, since the continuation may pass through it again.
void UIAuthManager::Restore() {
    liteLoaderPanel->SetActive(false);
    panel->SetActive(false);
    onConnectionLost = nullptr;
    RunOnce(onConnectionRestore);
}

void UIAuthManager::OnFrame() {
    if (panel->IsActiveSelf()) RefreshPanel();
}

void UIAuthManager::RefreshPanel() {
    // The handle doubles as the state of the panel: while it is set, the buttons are hidden and
    // the panel is shorter.
    const bool isRetrying = static_cast<bool>(connectionTest);
    waiting->text = isRetrying ? InTwoLanguages("connection.waiting", lang) + WaitingDots()
                               : InTwoLanguages("connection.lost", lang);
    rect->size.y = isRetrying ? kHeightWhileRetrying : kHeightWithButtons;
    buttonRetry->SetActive(!isRetrying);
    buttonCancel->SetActive(!isRetrying);
}

void UIAuthManager::OnRetry() {
    const Ref<GooglePlayManager> service = GooglePlayManager::manager;
    // One retry runs at a time, and without a service the press does nothing.
    if (connectionTest || !service) return;
    connectionTest = StartRoutine(service->CheckInternetConnection(WhileAlive(this, &UIAuthManager::ConnectionResult)));
}

void UIAuthManager::ConnectionResult(bool result) {
    // Cleared before the result is looked at, so that after a failure the next OnFrame brings the
    // buttons back.
    connectionTest = {};
    if (!result) return;
    waiting->text = InTwoLanguages("connection.restored", lang);
    Restore();
}

void UIAuthManager::OnCancel() {
    if (connectionTest) return;
    panel->SetActive(false);
    onConnectionRestore = nullptr;
    // An empty continuation is allowed: the panel just closes.
    RunOnce(onConnectionLost);
}

DESCRIBE(UIAuthManager, FIELDS(liteLoaderPanel, panel, rect, waiting, buttonRetry, buttonCancel),
         STATE(isVisible, isCheckEnded, checkResult), METHODS(OnRetry, OnCancel), STATICS(authManager));

}  // namespace game
