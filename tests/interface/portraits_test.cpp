/*
 * Plays portrait conversations and riddles in a small level through keys, pad, touch and clicks,
 * and reads the lines still to come from UIPortretDialogs.dialogParts. The riddle tests share one
 * path: the owl stone is spawned at x 4, the hero walks up to it, and two lines are moved on to
 * reach the first riddle. Answers are chosen by looking at the current part, because their order
 * is shuffled.
 */
#include <set>

#include "interface/dialogue/portrait_dialogue.h"
#include "world/level_test.h"

namespace game {
namespace {
using namespace engine;

class Portraits : public LevelTest {
protected:
    /// Walks up to the owl stone, and on to its first riddle.
    void MeetOwl() {
        OpenYard();
        Spawn(R"(
extends: owl_stone
PortretDialogsCreator: {winQAEvent: ["Prize:SetActive true"]}
children: {Prize: {active: false}}
)",
              {4, 0});
        Approach();
    }

    // Holds D until the panel opens, then moves two of the six lines on, so callers start at a
    // riddle with dialogParts at 4.
    void Approach() {
        Run("key down D\n until UIPortretDialogs.isEnabled == true 2\n wait 0.2\n key up D");
        Run("expect UIPortretDialogs.dialogParts == 6\n key tap Space\n click Continue");
    }

    // Gives the index of the first answer of the wanted kind. With wrong, right, wrong it is 1 for
    // true and 0 for false; with no match it is the number of answers, which names no button.
    static int AnAnswer(bool right) {
        const auto& answers = UIPortretDialogs::dialogs->currentPart.answers;
        return static_cast<int>(std::ranges::find(answers, right, &QustionAnswer::rightAnswer) - answers.begin());
    }

    void Answer(bool right) { Run(fmt::format("click AnswersR/Answer{}", AnAnswer(right))); }
};

TEST_F(Portraits, EveryDeviceMovesAConversationOnByOneLine) {
    OpenYard();
    Run("call CharChoice.SetChar 1");
    Spawn(R"(
extends: conversation
PortretDialogsCreator:
  dialog: [&line {who: hero, say: owl.ready}, *line, *line, *line, *line]
  endQAEvent: ["Done:SetActive true"]
children: {Done: {active: false}}
)");
    Run("pad plug\n wait 0.1\n expect Talk/Left/Ribbon/Name:Text.text == Sivi");
    int left = 5;
    for (const char* input : {"key tap Space", "key tap Return", "click Continue", "touch tap Continue", "pad tap 0"}) {
        EXPECT_TRUE(Hero().lockPlayer);
        // The count drops before it is formatted, so the first input expects 4 and the fifth
        // expects 0.
        Run(fmt::format("{}\n wait 0.1\n expect UIPortretDialogs.dialogParts == {}", input, --left));
    }
    Run("expect Done:active == true\n expect Character.lockPlayer == false\n expect Character.y < 0.1");
}

TEST_F(Portraits, ARiddleWaitsForItsAnswerAndThreeRightOnesWin) {
    MeetOwl();
    Run("key tap Space\n click [100, 600]\n call UIPortretDialogs.AnswerID 7\n expect UIPortretDialogs.dialogParts == "
        "4");
    Answer(true);
    Answer(true);
    Run("expect Prize:active == false\n pad plug\n key tap UpArrow");
    const int right = AnAnswer(true);
    // The answers stand in two columns, so the index becomes arrow presses: 3 needs right and
    // down, 2 only down.
    if (right % 2 == 1) Run("key tap RightArrow");
    if (right >= 2) Run("key tap DownArrow");
    Run("pad tap 0");
    Run("wait 0.1\n expect Prize:active == true\n expect UIPortretDialogs.dialogParts == 1\n key tap Space");
    Run("key down A\n wait 1\n key up A\n key down D\n until Character.x > 8 3");
}

TEST_F(Portraits, AWrongAnswerEndsTheQuizUntilTheNextVisitWhichShufflesIt) {
    MeetOwl();
    std::set<std::string> openers;
    // A shuffle may repeat an opener, so eight are gathered and two different ones are enough.
    for (int visit = 0; visit < 8; ++visit) {
        openers.insert(UIPortretDialogs::dialogs->currentPart.replica_eng);
        Answer(false);
        Run("wait 0.1\n expect UIDialogFrame.count == 1\n key down D\n wait 0.2\n key up D");
        Run("expect UIPortretDialogs.isEnabled == false\n expect Prize:active == false\n expect Awake:active == false");
        Run("key down A\n until Character.x < 1 2\n key up A");
        Approach();
    }
    EXPECT_GT(openers.size(), 1u);
}

TEST_F(Portraits, ATimedTriggerStartsOnceAndALeftSceneClosesThePanel) {
    OpenYard();
    Spawn(R"(
PortretDialogsCreator:
  {startWithTime: true, dontLockDialog: true, startAfterTime: true, afterTimeStart: 1, dialog: {who: owl, say: owl.wrong}}
)");
    // Half a second after afterTimeStart the hero is already locked while the panel is still
    // closed.
    Run("wait 1.5\n expect Character.lockPlayer == true\n expect UIPortretDialogs.isEnabled == false");
    Run("wait 2\n expect UIPortretDialogs.dialogParts == 1\n scene yard\n expect UIPortretDialogs.isEnabled == false");
}

}  // namespace
}  // namespace game
