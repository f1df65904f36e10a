/*
 * Runs the calendar window from opening to claim. Show leads through an online check to Open,
 * which gets the date from DailyBonus and draws the days. OnCheckBonus checks the date again and
 * asks the player; a yes starts a video, and ADResult gives the gift and redraws. Redraw picks the
 * selected day, which the summary and ADResult then read.
 */
#include "online/daily_bonus/calendar.h"

#include "engine/ui.h"
#include "foundation/settings/settings_data.h"
#include "foundation/text/fixed_texts.h"
#include "interface/menus/modal_window.h"
#include "online/callbacks.h"
#include "online/connection_gate.h"
#include "online/daily_bonus/daily_bonus.h"
#include "online/online_service.h"

namespace game {
using namespace engine;

// Days are compared from 0 but titled from 1. With currentDay 2, cells 0 and 1 are down, cell 2 is
// middle and titled 3, and later cells are up.
SetDayresult UIDailyBonusPlacement::SetDay(int currentDay, int day, const std::vector<TimeEvent>& ev) {
    dayID = day;
    desc.clear();
    for (const TimeEvent& reward : ev) desc += reward.Description() + "\n";

    const bool isEarned = dayID < currentDay;
    const bool isCurrent = dayID == currentDay;
    dayTitle->text = fmt::format("{} {}", FixedText(srcTag::Day).ToString(), dayID + 1);
    earnedBack->SetActive(isEarned);
    bonusIcon->color = isEarned ? kBlack : kWhite;
    currentDayBack->SetActive(isCurrent);
    counterBack->picture = isCurrent ? counterBackCurrent : counterBackNormal;
    if (isEarned) return SetDayresult::down;
    return isCurrent ? SetDayresult::middle : SetDayresult::up;
}

void UIDailyBonusPlacement::OnClick() const {
    Log::Info("Day: {} clicked", dayID);
}

void UIDailyBonus::Show() {
    if (manager) manager->ShowWindow();
}

void UIDailyBonus::ShowWindow() {
    // When offline, the window simply does not open.
    GooglePlayManager::GetInternetStatusFaster(WhileAlive(this, [this](bool isOnline) {
        if (isOnline) Open();
    }));
}

void UIDailyBonus::Open() {
    const std::optional<bool> isClaimable = CheckDay(&UIDailyBonus::Open);
    // No value means that the date is unknown; the gate is then up and calls Open again once the
    // connection is back.
    if (!isClaimable) return;
    Redraw(*isClaimable);
    mainPanel->SetActive(true);
}

std::optional<bool> UIDailyBonus::CheckDay(void (UIDailyBonus::*retry)()) {
    // This call also updates isDateKnown, so the flag is read after it. A false result alone could
    // mean either a gift already taken or no date.
    const bool isNewDay = dailyBonus->CheckDay();
    if (dailyBonus->isDateKnown) return isNewDay;
    UIAuthManager::OnConnectionLost(WhileAlive(this, retry), nullptr);
    return std::nullopt;
}

void UIDailyBonus::Redraw(bool isClaimable) {
    const int claimedDays = dailyBonus->GetCurrentDay();
    const std::vector<TimeEvent> next = dailyBonus->NextRewards();
    // With 3 days claimed and today's gift taken, cells 0 to 2 are down and cell 3 is compared
    // with 2, so it is up. No cell is middle then, and the selection keeps its value. With a gift
    // to claim, cell 3 is middle and becomes the selection.
    for (int day = 0; day < std::ssize(placements); ++day) {
        // Tomorrow's cell is drawn like any later one.
        const int currentDay = !isClaimable && day == claimedDays ? claimedDays - 1 : claimedDays;
        if (placements[day]->SetDay(currentDay, day, next) == SetDayresult::middle) currPlacementForModal = day;
    }

    // Once the rewards have run out, the summary is covered even on a new date.
    const bool isTaken = !isClaimable || next.empty();
    const UIDailyBonusPlacement& selected = *placements.at(currPlacementForModal);
    earnedBack->SetActive(isTaken);
    earnedBackCount->SetActive(isTaken);
    bonusIcon->color = isTaken ? kBlack : kWhite;
    bonusIcon->picture = selected.bonusIcon->picture;
    itemCounter->text = selected.itemCounter->text;
    itemDesc->text = next.empty() ? ContentDone.ToString() : selected.desc;
}

void UIDailyBonus::OnCheckBonus() {
    const std::optional<bool> isNewDay = CheckDay(&UIDailyBonus::OnCheckBonus);
    if (!isNewDay) return;
    // The date may have changed while the window stood open.
    Redraw(*isNewDay);

    const auto ask = [this](const ModalSource& question, UIModalWindow::ReturnValue onAnswer) {
        UIModalWindow::ShowModal(onAnswer, Header, question, Yestext, Notext, SettingsPackage::Load().StrLang);
    };
    // This comes before the date test, so a finished calendar says so even on the day of its last
    // claim. Both notices pass no handler, since their answer changes nothing.
    if (dailyBonus->NextRewards().empty()) return ask(ContentDone, nullptr);
    if (!*isNewDay) return ask(ContentGet, nullptr);
    ask(Content, WhileAlive(this, &UIDailyBonus::OnClaimAnswered));
}

void UIDailyBonus::OnClaimAnswered(bool yes) {
    // In a test the answer stands in for the result of the video.
    if (isTest) return ADResult(yes);
    if (yes) GooglePlayManager::ShowRewardedAd(WhileAlive(this, &UIDailyBonus::ADResult));
}

void UIDailyBonus::ADResult(bool result) {
    // CheckBonus gives the gift as well as checking for it, so it must not be reached without an
    // earned video.
    if (!result || !dailyBonus->CheckBonus(isTest)) return;
    const UIDailyBonusPlacement& claimed = *placements.at(currPlacementForModal);
    // The texts are copied before Redraw, which fills every cell's desc with the rewards of the
    // next day.
    Title->text = claimed.dayTitle->text;
    Desc->text = claimed.desc;
    modalPanel->SetActive(true);
    // The gift is given, so a server that fails now changes nothing but that today counts as taken.
    Redraw(dailyBonus->CheckDay());
    // CheckBonus refuses while this is set, so the next claim needs it cleared.
    dailyBonus->isPressed = false;
}

DESCRIBE(UIDailyBonusPlacement,
         FIELDS(dayTitle, bonusIcon, itemCounter, counterBack, counterBackNormal, counterBackCurrent, earnedBack,
                currentDayBack),
         STATE(dayID, desc), METHODS(OnClick));
DESCRIBE(UIDailyBonus,
         FIELDS(isTest, dailyBonus, placements, mainPanel, earnedBack, earnedBackCount, bonusIcon, itemCounter,
                itemDesc, modalPanel, Title, Desc, Header, Content, Yestext, Notext, ContentGet, ContentDone),
         STATE(currPlacementForModal), STATICS(manager), METHODS(Show, ShowWindow, OnCheckBonus, OnClose, ADResult));

}  // namespace game
