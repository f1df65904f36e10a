/*
 * Shows a loaded board in two steps, because the scores carry only user identifiers and the names
 * must be asked for. `FillContent` stores the board and asks for the podium's names; their answer
 * fills the podium and then asks for the current page, whose answer fills the lines and takes the
 * loading panel down. Turning a page repeats only the second step. Each kind of request has its
 * own counter, and an answer is used only if its number is still the latest.
 */
#include "online/leaderboard/leaderboard_view.h"

#include "engine/ui.h"
#include "foundation/settings/settings_data.h"
#include "foundation/text/language_handler.h"
#include "interface/menus/menu_layout.h"
#include "interface/menus/menu_panels.h"
#include "online/callbacks.h"
#include "platform/settings.h"

namespace game {
using namespace engine;

namespace {

// The cursor is hidden by being moved here, and shown by being moved onto a line.
constexpr Vec2 kOffScreen{0, -9000};

}  // namespace

std::string LEADERBOARD_EASY() {
    return platform::Settings::GetString("gameServices.leaderboards.easy");
}

std::string LEADERBOARD_HARD() {
    return platform::Settings::GetString("gameServices.leaderboards.hard");
}

// Days are split off first, since the hours would otherwise run past 23. For 93784 that leaves 1
// day and 7384 seconds, giving "1.02:03:04". A negative score shows as "00:00:00".
std::string ScoreText(std::int64_t score) {
    const std::chrono::seconds total(std::max(static_cast<std::int32_t>(score), 0));
    const auto days = std::chrono::floor<std::chrono::days>(total);
    const std::chrono::hh_mm_ss time(total - days);
    return fmt::format("{}{:02}:{:02}:{:02}", days.count() > 0 ? fmt::format("{}.", days.count()) : "",
                       time.hours().count(), time.minutes().count(), time.seconds().count());
}

void UILeaderBoardLine::Fill(const std::string& number, const std::string& player, const std::string& time) {
    positionNumber->text = number;
    positionPlayer->text = player;
    positionPlayer->plain = true;
    positionTime->text = time;
    Owner().SetActive(true);
}

// The static calls reach the view through this reference, so the view created last is the one they
// use.
void UILeaderBoard::OnCreate() {
    leaderBoardManager = this;
    panel->SetActive(false);
}

void UILeaderBoard::ShowLoading() {
    if (leaderBoardManager) leaderBoardManager->loadingPanel->SetActive(true);
}

void UILeaderBoard::HideLoading() {
    if (leaderBoardManager) leaderBoardManager->loadingPanel->SetActive(false);
}

// Without a view, `returnClosed` is neither kept nor run.
void UILeaderBoard::FillContent(bool hard, const platform::Leaderboard& board, ReturnClosed returnClosed,
                                const std::string& currentTime) {
    const Ref<UILeaderBoard> view = leaderBoardManager;
    if (!view) return;
    view->page = 0;
    // A copy, because the names arrive after this call has returned and are matched with these
    // scores.
    view->leaderboard = board;
    view->returnClosed = std::move(returnClosed);
    view->ShowHeading(hard, currentTime);
    Log::Info("[Scores Loaded: {}]", board.scores.size());
    if (board.localScore) Log::Info("[ENTER CODE # 0 - Local Score Found: {}]", board.localScore->value);
    // A page of the board shown before is of no use any more.
    ++view->pageAsked;
    view->LoadNames(0, kPlaces, &UILeaderBoard::placesAsked, &UILeaderBoard::OnPlacesLoaded);
    view->panel->SetActive(true);
}

// A language that is neither Russian nor has a slot is not looked up: the label then uses its
// Russian text.
void UILeaderBoard::ShowHeading(bool hard, const std::string& time) {
    const std::string code = SettingsPackage::Load().StrLang;
    const bool isKnown = code == LangSource::kRussian || LangSource::SlotOf(code);
    leaderboardTitle->text = isKnown ? (hard ? TovinTranslateHard : TovinTranslateEasy)->getTranslate() : "LOL";
    leaderboardTitle->align = isMenuLeaderboard ? Anchor::Center : Anchor::Left;
    currentTime->Owner().SetActive(!isMenuLeaderboard);
    currentTime->text = (isKnown ? TovinTranslate->getTranslate() : TovinTranslate->rusText) + time;
}

// The range is cut at the board's end: with 10 scores, the second page asks for ranks 7, 8 and 9
// only, counted from 0.
void UILeaderBoard::LoadNames(int first, int count, int UILeaderBoard::*asked,
                              void (UILeaderBoard::*onLoaded)(const UserNames&)) {
    std::vector<std::string> userIds;
    for (int rank = first; rank < first + count && rank < std::ssize(leaderboard.scores); ++rank) {
        userIds.push_back(leaderboard.scores[rank].userId);
    }
    // The counter is raised as the request is made and its value kept in the callback. If request
    // 4 is answered after request 5 was made, the numbers differ and the answer is dropped.
    const auto onAnswer = [this, asked, onLoaded, request = ++(this->*asked),
                           wanted = userIds.size()](UserNames names) {
        // Makes the answer as long as the question, so that index i always belongs to the i-th
        // identifier asked for. Names left out at the end become empty.
        names.resize(wanted);
        if (request == this->*asked) (this->*onLoaded)(names);
    };
    // Stays up until `OnPageLoaded`, which the podium's answer also leads to by way of `TurnTo`.
    loadingPanel->SetActive(true);
    platform::GameServices::Active().LoadUserNames(userIds, WhileAlive(this, onAnswer));
}

void UILeaderBoard::OnPlacesLoaded(const UserNames& names) {
    Log::Info("[Leaders count: {} / 3]",
              std::ranges::count_if(names, [](const auto& name) { return name.has_value(); }));
    for (int place = 0; place < kPlaces; ++place) {
        // A board with fewer than three scores gives fewer names, so the size is checked before
        // the name and the score are read. An open second place reads "2# Place" with a zero time.
        const bool isTaken = place < std::ssize(names) && names[place];
        leaderNames[place]->plain = true;
        leaderNames[place]->text = isTaken ? *names[place] : fmt::format("{}# Place", place + 1);
        leaderResults[place]->text = ScoreText(isTaken ? leaderboard.scores[place].value : 0);
    }
    // Not simply page 0, as the player may have turned the page while the podium's names were
    // loading.
    TurnTo(page);
}

// Rounds up: 7 scores make 1 page and 8 make 2. An empty board still has 1, which keeps the upper
// bound in `TurnTo` from falling below 0.
int UILeaderBoard::PageCount() const {
    return std::max(1, (static_cast<int>(leaderboard.scores.size()) + kPageSize - 1) / kPageSize);
}

// Turning past either end loads the same page again. `page` changes at once, the lines only with
// the answer.
void UILeaderBoard::TurnTo(int wanted) {
    page = std::clamp(wanted, 0, PageCount() - 1);
    LoadNames(page * kPageSize, kPageSize, &UILeaderBoard::pageAsked, &UILeaderBoard::OnPageLoaded);
}

void UILeaderBoard::OnPageLoaded(const UserNames& names) {
    pageCounter->text = fmt::format("{} / {}", page + 1, PageCount());
    playerCursor->SetLocalPosition(kOffScreen);
    // A page may fill fewer lines than the one before, so all are cleared first.
    for (const Ref<UILeaderBoardLine>& line : boardLines) line->Hide();
    for (int line = 0; line < std::ssize(names); ++line) {
        if (!names[line]) continue;
        const int rank = page * kPageSize + line;
        const platform::Score& score = leaderboard.scores[rank];
        boardLines[line]->Fill(std::to_string(rank + 1), *names[line], ScoreText(score.value));
        if (leaderboard.localScore && leaderboard.localScore->userId == score.userId) {
            playerCursor->SetLocalPosition(boardLines[line]->Owner().LocalPosition());
        }
    }
    loadingPanel->SetActive(false);
    blackshadow->SetActive(true);
}

// The flag is set before the callback runs, so a callback that hides the view again does not start
// a second round.
void UILeaderBoard::OnHide() {
    if (!std::exchange(isHide, true)) RunOnce(returnClosed);
}

void UILeaderBoard::OnCloseMenu() {
    UITotalMenuManager::OpenMenu(kLeaderboardChoicePanel);
}

DESCRIBE(UILeaderBoardLine, FIELDS(positionNumber, positionPlayer, positionTime), METHODS(Fill, Hide));
DESCRIBE(UILeaderBoard,
         FIELDS(TovinTranslate, TovinTranslateEasy, TovinTranslateHard, isMenuLeaderboard, panel, loadingPanel,
                blackshadow, leaderboardTitle, currentTime, pageCounter, leaderNames, leaderResults, boardLines,
                playerCursor),
         METHODS(ShowLoading, HideLoading, OnPrevPage, OnNextPage, OnHide, OnHideMenu, OnCloseMenu), STATE(page),
         STATICS(leaderBoardManager));

}  // namespace game
