/*
 * Checks the leaderboard screen against scores reported through the game services. Some tests let
 * several players report times with Play, open a board through the menu and read the visible rows
 * back with Lines. Others create the board's template and hand UILeaderBoard::FillContent a
 * ready-made list of scores. In both cases the board must exist before View or Lines is used,
 * because both go through one static pointer to it.
 */
#include "online/leaderboard/leaderboard_view.h"
#include "online/leaderboard/level_timer.h"
#include "online_test.h"

namespace game {
namespace {

using namespace engine;

class LeaderboardTest : public OnlineTest {
protected:
    /// Somebody plays on this machine under that name.
    void Play(const std::string& name, const std::string& board, std::vector<int> times) {
        // The quotes keep a name such as `<b>x'); --` a single YAML string. Each name needs a
        // restart, while the scores of earlier players stay on the machine.
        WriteDataFile("settings.yaml", fmt::format("gameServices: {{playerName: \"{}\"}}", name));
        Restart();
        RunFrames(5);
        SignIn();
        for (const int time : times) Services().ReportScore(board, time, nullptr);
    }

    void OpenBoard(const std::string& button) {
        Run("click Leaderboards\n wait 0.5\n click " + button + "\n wait 0.5");
    }

    static UILeaderBoard& View() { return *UILeaderBoard::leaderBoardManager; }

    // Gives the rows in use as "rank name time", with " <" after the one where the player's cursor
    // stands, such as "3 Cy 00:00:03 <". Inactive rows are skipped, so the size of the result is
    // the number of entries on the page.
    static std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const Ref<UILeaderBoardLine>& line : View().boardLines) {
            if (!line->Owner().IsActive()) continue;
            const bool isMarked = line->Owner().LocalPosition() == View().playerCursor->LocalPosition();
            lines.push_back(fmt::format("{} {} {}{}", line->positionNumber->text, line->positionPlayer->text,
                                        line->positionTime->text, isMarked ? " <" : ""));
        }
        return lines;
    }
};

TEST(ScoreText, ReadsAsATime) {
    EXPECT_EQ(ScoreText(0), "00:00:00");
    EXPECT_EQ(ScoreText(307), "00:05:07");
    // 93,784 is 86,400 + 2 * 3,600 + 3 * 60 + 4, and the whole day goes in front with a dot.
    EXPECT_EQ(ScoreText(93'784), "1.02:03:04");
    // Only the low 32 bits count: 2^32 + 61 reads as 61 seconds.
    EXPECT_EQ(ScoreText((1LL << 32) + 61), "00:01:01");
}

TEST_F(LeaderboardTest, EachPlayersBestTimeIsRankedAndPaged) {
    // P1 reports 69 seconds and P7 reports 63, so the ranking runs against the order of reporting
    // and P5 comes third.
    for (int player = 1; player <= 7; ++player) Play(fmt::format("P{}", player), "survival_easy", {70 - player});
    // Of the three times only the best, 307 seconds, may appear, which puts this player eighth,
    // alone on the second page of seven rows.
    Play("<b>x'); --", "survival_easy", {500, 307, 400});
    OpenMenu();
    OpenBoard("EasyBoard");
    EXPECT_EQ(Lines().size(), 7u);
    EXPECT_EQ(Lines()[0], "1 P7 00:01:03");
    EXPECT_EQ(View().leaderNames[2]->text, "P5");

    // The second click goes past the last page and must change nothing.
    Run("click NextPage\n wait 0.1\n click NextPage\n wait 0.1");
    EXPECT_EQ(View().pageCounter->text, "2 / 2");
    EXPECT_THAT(Lines(), testing::ElementsAre("8 <b>x'); -- 00:05:07 <"));
    EXPECT_TRUE(View().boardLines[0]->positionPlayer->plain);

    Run("key tap Escape");
    EXPECT_TRUE(IsShown("EasyBoard") && !IsShown("BoardView"));
}

TEST_F(LeaderboardTest, AMissingProfileShiftsNoRankAndNoNameComesFromAnotherBoard) {
    Play("Ann", "survival_easy", {1});
    Play("Bo", "survival_easy", {2});
    Play("Cy", "survival_easy", {3});
    OpenMenu();
    FlakyServices& services = UseFlakyServices();
    OpenBoard("EasyBoard");
    EXPECT_EQ(View().leaderNames[1]->text, "Bo");

    // Place 1, counted from zero, is Bo. His row disappears, but Cy keeps rank 3 instead of moving
    // up, and the second leader's name falls back to its placeholder.
    services.missingProfile = 1;
    Run("click CloseBoard\n click EasyBoard\n wait 0.5");
    EXPECT_THAT(Lines(), testing::ElementsAre("1 Ann 00:00:01", "3 Cy 00:00:03 <"));
    EXPECT_EQ(View().leaderNames[1]->text, "2# Place");
    EXPECT_EQ(View().leaderNames[2]->text, "Cy");

    // The hard board has one entry, so place 1 lies outside its request and nothing is missing.
    // The third leader still read "Cy" from the easy board and has to be reset.
    services.ReportScore("survival_hard", 9, nullptr);
    Run("click CloseBoard\n click HardBoard\n wait 0.5");
    EXPECT_EQ(View().leaderNames[0]->text, "Cy");
    EXPECT_EQ(View().leaderNames[2]->text, "3# Place");
}

TEST_F(LeaderboardTest, AnEmptyBoardAsksAndAFailingLoadCanBeCancelled) {
    OpenMenu();
    FlakyServices& services = UseFlakyServices();
    OpenBoard("HardBoard");
    EXPECT_EQ(Get("ModalYes/Label:Text.text"), "To survival");
    Run("click ModalNo\n wait 0.5");

    services.loadsScores = false;
    OpenBoard("HardBoard");
    // The retry fails as well, so the question must come back before it can be cancelled.
    Run("click RetryConnection\n wait 1\n click CancelConnection\n wait 0.5");
    EXPECT_TRUE(IsShown("MainPanel"));
    EXPECT_FALSE(IsShown("BoardLoading") || IsShown("ConnectionLost"));
}

TEST_F(LeaderboardTest, ARunsBoardShowsItsTimeAndClosesOnce) {
    OpenMenu();
    SignIn();
    // FillContent works on a board that already exists, so the template is created first.
    FindTemplate("leaderboard").Create();
    int closed = 0;
    UILeaderBoard::FillContent(
        true, {.scores = {{"1", 307}}}, [&] { ++closed; }, "00:05:07");
    // The second click arrives while the board may still be closing, and the callback must not run
    // again.
    Run("wait 0.5\n click CloseBoard\n click CloseBoard");
    EXPECT_EQ(View().currentTime->text, "Current time: 00:05:07");
    EXPECT_EQ(closed, 1);
}

TEST_F(LeaderboardTest, ATurnOfThePageBeforeTheNamesHaveComeLosesNoneOfThem) {
    OpenMenu();
    SignIn();
    FindTemplate("leaderboard").Create();
    UILeaderBoard::FillContent(false, {.scores = {{"1", 307}}}, nullptr, "");
    // No frame has run since FillContent, so the names are still on their way when the page is
    // turned.
    View().OnNextPage();
    Run("wait 0.5");
    EXPECT_EQ(View().leaderNames[0]->text, "Ember Bearer");
    EXPECT_THAT(Lines(), testing::ElementsAre("1 Ember Bearer 00:05:07"));
}

TEST_F(LeaderboardTest, ALanguageOutsideTheTableGetsAPlaceholderTitleAndTheRussianLabel) {
    OpenMenu();
    SignIn();
    FindTemplate("leaderboard").Create();
    // Set before FillContent, so that the texts are chosen under the unknown language.
    Run("set pref:strgameLang xx");
    UILeaderBoard::FillContent(true, {.scores = {{"1", 61}}}, nullptr, "00:01:01");
    Run("wait 0.5");
    EXPECT_EQ(View().leaderboardTitle->text, "LOL");
    EXPECT_EQ(View().currentTime->text, "Текущее время: 00:01:01");
}

TEST_F(LeaderboardTest, TheStopwatchsTimeIsReportedInWholeSeconds) {
    OpenMenu();
    SignIn();
    GameObject::Create("Stopwatch")->Add<Timer>()->StartTimer();
    // About 2.5 seconds are reported as 2: the fraction is cut off. The stopwatch must finish
    // before the board is opened from a separate object.
    Run("wait 2.5\n call Timer.FinishTimer");
    GameObject::Create("Finish")->Add<LeaderBoardTimer>();
    Run("wait 0.1\n call LeaderBoardTimer.OpenLeaderBoard");
    EXPECT_THAT(Get("Records:Text.text"), testing::EndsWith("level_timer: 2"));
}

}  // namespace
}  // namespace game
