/*
 * Checks what the tutorial and the forest levels do beside their main route: signs that follow the
 * device, progress that outlasts a death, a rating prompt on a phone and a hoard won by riddles.
 * The tests drive the hero by script and read the game's state back. LeaveResults belongs after a
 * finished level, and AnswerRightly needs a riddle on show.
 */
#include "interface/dialogue/portrait_dialogue.h"
#include "platform/device.h"
#include "support/campaign_test.h"

namespace {

using namespace game;

/// What the forest's levels hold beside the way through them.
class ForestTest : public CampaignTest {
protected:
    void StandAt(float x, float y) { Run(fmt::format("set Character.x {}\n set Character.y {}\n wait 0.5", x, y)); }

    void LeaveResults() {
        Run("wait 1");
        Click({"SkipResults", "NextLevel"});
    }

    // Looks up the right answer in the part now on show, so it works for whichever riddle is
    // asked. The position becomes the button's name: if the third answer is right, it clicks
    // AnswersR/Answer2.
    void AnswerRightly() {
        const auto& answers = UIPortretDialogs::dialogs->currentPart.answers;
        const auto right = std::ranges::find(answers, true, &QustionAnswer::rightAnswer);
        Run(fmt::format("click AnswersR/Answer{}", right - answers.begin()));
    }
};

TEST_F(ForestTest, TheTutorialShowsThePadsButtonsAndEndsAtTheMenu) {
    OpenLevel("tutorial", Hero::DOVAN, Difficulty::HARD);
    // The level was opened with Dovan, yet the tutorial puts Zorun in play.
    EXPECT_EQ(Get("Character.characterInfo"), "ZORUN");
    EXPECT_EQ(TextOf("PunchSign/Face/Key/Caption"), "J");
    Run("pad plug\n steer pad\n wait 0.1");
    EXPECT_EQ(TextOf("PunchSign/Face/Key/Caption"), "X");
    EXPECT_EQ(TextOf("RightSign/Face/Key/Caption"), "LS");

    PlayRoute("tutorial");
    LeaveResults();
    Run("until scene == main_menu 20\n expect pref:LevelVisible_2 == 0");
}

TEST_F(ForestTest, KeysAndOpenedGatesOutlastADeath) {
    // Ends with a line break so that the next command can be joined on. Lever and key are not
    // visited again after a death, so reaching 104 shows that both still count.
    const std::string die = "wait 7\n call Character.SetHealth 0\n until Character.isDead == false 10\n wait 2\n";
    OpenLevel("level_03", Hero::SIVI, Difficulty::EASY);
    Run("run-to lever\n" + die + "run-to key\n" + die + "run-to 104");
}

TEST_F(ForestTest, APhoneAsksForARatingAfterTheTallTreesAndThenGoesOn) {
    options.device.kind = platform::DeviceKind::Phone;
    OpenLevel("level_04", Hero::ZORUN, Difficulty::EASY);
    StandAt(217, 61);
    Run("steer touch\n run-to exit");
    LeaveResults();
    // Still being in level_04 after three seconds shows that the way on waits for the prompt;
    // answering it lets level_05 open.
    Run("wait 3\n expect scene == level_04\n touch tap PlainPrompt/Answers/RateLater\n until scene == level_05 20");
}

TEST_F(ForestTest, TheOwlOpensItsHoardForThreeRightAnswers) {
    OpenLevel("level_05", Hero::ZORUN, Difficulty::EASY);
    StandAt(55, 24);
    Run("key down A\n until UIPortretDialogs.isEnabled == true 2\n key up A\n wait 0.2\n key tap Space\n key tap "
        "Space");
    for (int riddle = 0; riddle < 3; ++riddle) AnswerRightly();
    Run("wait 0.2\n key tap Space\n run-to 34.5 24\n jump-to 34.5 25.6\n expect UILevelInfo.characterItems == 1");
}

}  // namespace
