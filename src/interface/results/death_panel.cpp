/*
 * Runs the death panel from the moment ShowMessege opens it until the hero is brought back.
 * OnFrame counts the time down and, at zero, restarts the hero, while the cupcake and video paths
 * go through CanRevive to revive on the spot. Both outcomes meet in SlideDown, which closes the
 * panel before it touches the hero. The flag isTriggered marks a death still waiting for its
 * outcome, and the other entry points do nothing once it is cleared.
 */
#include "interface/results/death_panel.h"

#include "engine/animation/animator.h"
#include "engine/ui.h"
#include "hero/character.h"
#include "interface/hud/belongings.h"
#include "interface/hud/inventory.h"
#include "interface/menus/pause_manager.h"
#include "online/achievements/achievement_manager.h"
#include "platform/device.h"
#include "survival/survival.h"

namespace game {
using namespace engine;
using platform::Preferences;

namespace {

constexpr char kCupcake[] = "SiviCupcake";
// Seconds from the start of the closing animation until the main panel is switched off.
constexpr float kLeavingTime = 1;
/// With less of the countdown left than this, a video is no longer offered.
constexpr float kLastChanceForVideo = 1;
constexpr Color kGrey{0.5f, 0.5f, 0.5f};

}  // namespace

// A death reported while the panel is already counting is ignored, so it cannot start the
// countdown afresh or change the offer.
void UIDeathMessege::ShowMessege(bool allowRestart) {
    if (deathMessege && !deathMessege->isTriggered && !Survival::isSurvivalLevel()) deathMessege->Open(allowRestart);
}

void UIDeathMessege::RespawnByAd() {
    if (deathMessege) deathMessege->RespawnByAD();
}

void UIDeathMessege::Break() {
    if (deathMessege) deathMessege->waitForViewVideo = false;
}

void UIDeathMessege::Dismiss() {
    if (deathMessege) deathMessege->Close();
}

void UIDeathMessege::Open(bool allowRestart) {
    // The last death's panel may still be on its way out.
    CancelCalls("LaterRise");
    waitForViewVideo = false;
    isTriggered = true;
    getCupcake = false;
    specialRestart = allowRestart;
    ticks = static_cast<float>(ticksBeforeRestart + 1);

    mainPanel->SetActive(true);
    backAnimator->Play("Down");
    HideCoinsNotify();
    HideCupcakePanel();
    restart->Owner().SetActive(allowRestart);
    icon->Owner().Parent()->SetActive(allowRestart);
    allowRestartMessege->SetActive(allowRestart);
    disallowRestartMessege->SetActive(!allowRestart);
    RefreshOffer();
    ShowCountdown();
}

void UIDeathMessege::Close() {
    if (!isTriggered) return;
    waitForViewVideo = false;
    isTriggered = false;
    backAnimator->Play("Rise");
    CallAfter("LaterRise", kLeavingTime);
    HideCoinsNotify();
    HideCupcakePanel();
}

// Also true when no death is pending, which keeps OnFrame and OnPhysicsStep idle between deaths.
bool UIDeathMessege::IsOnHold() const {
    return !isTriggered || waitForViewVideo || UIPauseManager::isPaused() || UIGameInventory::IsActive();
}

void UIDeathMessege::OnFrame() {
    // The cupcake offer and the coins notice stop the clock too, but they are tested only here, so
    // the figures of the offer go on refreshing behind them.
    if (IsOnHold() || cupcakePanel->IsActiveSelf() || coinsNotify->IsActiveSelf()) return;
    ticks -= Time::Delta();
    if (ticks > 0) return ShowCountdown();

    ticks = 0;
    Log::Info("Restart character!");
    tickCounter->text.clear();
    // With no active hero SlideDown returns early and leaves the panel triggered, so the next
    // frame arrives here again.
    SlideDown(false);
}

void UIDeathMessege::OnPhysicsStep() {
    if (!IsOnHold()) RefreshOffer();
}

void UIDeathMessege::ShowCountdown() {
    // Adding 1 before truncating keeps the last second from reading 0: 5.4 seconds left shows
    // "6...", and 0.3 shows "1...".
    tickCounter->text = fmt::format("{}...", Truncate(ticks + 1));
}

void UIDeathMessege::RefreshOffer() {
    const Ref<Character> hero = Character::activeCharacter;
    icon->picture = hero && hero->characterInfo == CharChoice::Char::SIVI ? alterImage : mainImage;
    counter->text = fmt::format("x{}", OwnedItems(kCupcake));
    // Checked again on each physics step that is not on hold, so the video offer disappears during
    // the countdown: it is still there at 1.2 seconds and gone at 0.9.
    watchVideoPanel->SetActive(specialRestart && platform::Device::IsPhone() && ticks >= kLastChanceForVideo);
}

// Revives on the spot, whatever the name suggests. One cupcake pays for it; with none left the
// sale panel opens instead and the death stays pending.
void UIDeathMessege::RespawnCharacterAtLastPoint() {
    if (!CanRevive()) return;
    const int cupcakes = OwnedItems(kCupcake);
    if (cupcakes <= 0) return ShowCupcakePanel();

    SetOwnedItems(kCupcake, cupcakes - 1);
    AchievementManager::SetData("Cake", "Sivicake_001", 1);
    Preferences::Save();
    SlideDown(true);
}

void UIDeathMessege::ShowCupcakePanel() {
    // Exactly one of the two panels shows: 1000 coins bring up the offer, 999 the notice.
    const bool affordable = BankedCoins() >= kCupcakePrice;
    ownCoins->text = std::to_string(BankedCoins());
    cupcakePanel->SetActive(affordable);
    coinsNotify->SetActive(!affordable);
    cupcakeButtonImage->color = affordable ? kGreen : kGrey;
    cupcakePriceText->color = affordable ? kWhite : kRed;
}

void UIDeathMessege::BuyAndRespawn() {
    if (BankedCoins() < kCupcakePrice) return HideCupcakePanel();
    // getCupcake stops a second press from charging again for the same death; Open resets it.
    if (getCupcake || !CanRevive()) return;

    getCupcake = true;
    AddBankedCoins(-kCupcakePrice);
    AddOwnedItems(kCupcake, 1);
    Preferences::Save();
    // The bought cupcake is spent by the same path as an owned one, so the achievement is recorded
    // too. With 1500 coins and no cupcakes, 500 coins and one cupcake are stored, and this call
    // then takes the cupcake back to 0.
    RespawnCharacterAtLastPoint();
}

void UIDeathMessege::RespawnByAD() {
    if (CanRevive()) SlideDown(true);
}

void UIDeathMessege::HideCupcakePanel() {
    cupcakePanel->SetActive(false);
}

void UIDeathMessege::HideCoinsNotify() {
    coinsNotify->SetActive(false);
}

void UIDeathMessege::SlideDown(bool onTheSpot) {
    const Ref<Character> hero = Character::activeCharacter;
    if (!isTriggered || !hero) return;
    // Closing first clears isTriggered, so a Dismiss made while the hero restarts finds nothing
    // left to close.
    Close();
    if (onTheSpot) {
        hero->SpecialRestart();
    } else {
        hero->Restart();
    }
}

void UIDeathMessege::ExitDeathMessege() {
    SlideDown(false);
    // Hides the panel without waiting for the delayed call that Close has queued. That call may
    // still come later and merely hides it again.
    LaterRise();
}

void UIDeathMessege::SpecialExitDeathMessege() {
    SlideDown(true);
    LaterRise();
}

void UIDeathMessege::LaterRise() {
    mainPanel->SetActive(false);
}

DESCRIBE(UIDeathMessege,
         FIELDS(mainPanel, backAnimator, tickCounter, allowRestartMessege, disallowRestartMessege, ticksBeforeRestart,
                restart, icon, counter, mainImage, alterImage, watchVideoPanel, cupcakePanel, coinsNotify, ownCoins,
                cupcakeButtonImage, cupcakePriceText),
         METHODS(ShowMessege, RespawnByAd, Break, RespawnCharacterAtLastPoint, BuyAndRespawn, HideCupcakePanel,
                 HideCoinsNotify, SlideDown, ExitDeathMessege, SpecialExitDeathMessege, LaterRise),
         STATE(ticks, isTriggered, specialRestart, waitForViewVideo, getCupcake), STATICS(deathMessege));

}  // namespace game
