#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core.h"
#include "platform/services/game_services.h"

namespace engine {
class Text;
}

namespace game {

class UILanguageHandler;

// The identifiers of the two survival boards.
std::string LEADERBOARD_EASY();
std::string LEADERBOARD_HARD();

/// Whole seconds as "00:05:07", or "1.02:03:04" from one day on.
std::string ScoreText(std::int64_t score);

class UILeaderBoardLine : public engine::Component {
public:
    engine::Ref<engine::Text> positionNumber;
    engine::Ref<engine::Text> positionPlayer;
    engine::Ref<engine::Text> positionTime;

    void Fill(const std::string& number, const std::string& player, const std::string& time);
    void Hide() { Owner().SetActive(false); }
};

/// A board's podium, and its entries a page at a time. The static calls do nothing in a scene without a view.
class UILeaderBoard : public engine::Component {
public:
    using ReturnClosed = std::function<void()>;

    static constexpr int kPlaces = 3;
    static constexpr int kPageSize = 7;

    static inline engine::Ref<UILeaderBoard> leaderBoardManager;

    // They hold the label before the run's time, and the two titles.
    engine::Ref<UILanguageHandler> TovinTranslate;
    engine::Ref<UILanguageHandler> TovinTranslateEasy;
    engine::Ref<UILanguageHandler> TovinTranslateHard;
    /// The menu's view shows no run time.
    bool isMenuLeaderboard = false;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::GameObject> blackshadow;
    engine::Ref<engine::Text> leaderboardTitle;
    engine::Ref<engine::Text> currentTime;
    engine::Ref<engine::Text> pageCounter;
    std::array<engine::Ref<engine::Text>, kPlaces> leaderNames;
    std::array<engine::Ref<engine::Text>, kPlaces> leaderResults;
    std::array<engine::Ref<UILeaderBoardLine>, kPageSize> boardLines;
    /// Marks the local player's line. It shares the lines' parent and anchor.
    engine::Ref<engine::GameObject> playerCursor;

    int page = 0;

    static void ShowLoading();
    static void HideLoading();
    /// `returnClosed` may be empty.
    static void FillContent(bool hard, const platform::Leaderboard& board, ReturnClosed returnClosed,
                            const std::string& currentTime);

    void OnPrevPage() { TurnTo(page - 1); }
    void OnNextPage() { TurnTo(page + 1); }
    /// Runs the closing callback, the first time only.
    void OnHide();
    void OnHideMenu() { panel->SetActive(false); }
    void OnCloseMenu();

private:
    using UserNames = platform::GameServices::UserNames;

    void OnCreate() override;

    void ShowHeading(bool hard, const std::string& time);
    /// Answers only if nothing else of the same kind has been asked for meanwhile, as `asked` counts.
    void LoadNames(int first, int count, int UILeaderBoard::*asked, void (UILeaderBoard::*onLoaded)(const UserNames&));
    void OnPlacesLoaded(const UserNames& names);
    void OnPageLoaded(const UserNames& names);
    void TurnTo(int wanted);
    int PageCount() const;

    platform::Leaderboard leaderboard;
    ReturnClosed returnClosed;
    // The podium and the page ask for names apart, so that turning the page does not lose the podium's answer.
    int placesAsked = 0;
    int pageAsked = 0;
    bool isHide = false;
};

}  // namespace game
