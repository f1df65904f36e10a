#pragma once

#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/render/picture.h"
#include "foundation/text/translated_text.h"
#include "online/daily_bonus/rewards.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class DailyBonus;

/// A day that is still to come, one that is earned, and the one to claim now.
enum class SetDayresult { up, down, middle };

/// One day of the calendar. Its picture and its amount are content.
class UIDailyBonusPlacement : public engine::Component {
public:
    engine::Ref<engine::Text> dayTitle;
    engine::Ref<engine::Image> bonusIcon;
    engine::Ref<engine::Text> itemCounter;
    engine::Ref<engine::Image> counterBack;
    engine::Picture counterBackNormal;
    engine::Picture counterBackCurrent;
    engine::Ref<engine::GameObject> earnedBack;
    engine::Ref<engine::GameObject> currentDayBack;

    int dayID = 0;  ///< From 0.
    /// The rewards that are due next, a line each, whichever day this is.
    std::string desc;

    SetDayresult SetDay(int currentDay, int day, const std::vector<TimeEvent>& ev);
    void OnClick() const;
};

/// The calendar window, where the day's gift is claimed for a video.
class UIDailyBonus : public engine::Component {
public:
    static inline engine::Ref<UIDailyBonus> manager;

    /// For developers: claims need neither a video nor a new date.
    bool isTest = false;
    engine::Ref<DailyBonus> dailyBonus;
    std::vector<engine::Ref<UIDailyBonusPlacement>> placements;
    engine::Ref<engine::GameObject> mainPanel;

    // The summary of the selected day. The first two cover it when there is nothing to claim.
    engine::Ref<engine::GameObject> earnedBack;
    engine::Ref<engine::GameObject> earnedBackCount;
    engine::Ref<engine::Image> bonusIcon;
    engine::Ref<engine::Text> itemCounter;
    engine::Ref<engine::Text> itemDesc;

    // Shows what was received.
    engine::Ref<engine::GameObject> modalPanel;
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Desc;

    ModalSource Header;
    ModalSource Content;
    ModalSource Yestext;
    ModalSource Notext;
    ModalSource ContentGet;   ///< Today's gift is taken.
    ModalSource ContentDone;  ///< Every gift is.

    /// The selected day.
    int currPlacementForModal = 0;

    static void Show();
    /// Opens once the connection and the date are known.
    void ShowWindow();
    void OnCheckBonus();
    void OnClose() { mainPanel->SetActive(false); }
    void ADResult(bool result);

private:
    void OnCreate() override { manager = this; }

    void Open();
    /// Whether today is unclaimed. Without a date, the gate offers to try `retry` again.
    std::optional<bool> CheckDay(void (UIDailyBonus::*retry)());
    void Redraw(bool isClaimable);
    void OnClaimAnswered(bool yes);
};

}  // namespace game
