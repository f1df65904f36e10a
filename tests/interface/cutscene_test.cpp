/*
 * Plays the story scenes with scripted input and reads back the slide index, the music volume and
 * the scene that loads afterwards. A scene is opened by name, or OpenBook registers one with
 * slides of the test's own. The loops that play a scene through stop after 200 turns, so a scene
 * that sticks fails its expectations instead of hanging the run.
 */
#include "engine/content/library.h"
#include "support/game_test.h"

namespace {

class Cutscenes : public GameTest {
protected:
    void OpenBook(const std::string& slides) {
        Run("wait 0");
        engine::Library::Current().Add(
            "scenes", "test_book",
            "{index: 99, extends: cutscene, objects: {Book: {UICinematic: {nextLevel: 31, sliders: [" + slides +
                "]}}}}");
        Run("scene test_book");
    }
};

TEST_F(Cutscenes, EachCanBeWatchedToItsEndAndLeadsOn) {
    const std::pair<std::string, int> roads[] = {
        {"cutscene_opening", 2}, {"cutscene_pass", 8}, {"cutscene_brenmoor", 14}, {"cutscene_ending", 1}};
    for (const auto& [scene, next] : roads) {
        Restart();
        Run("scene " + scene);
        for (int turn = 0; turn < 200 && Get("UICinematic.canControl") == "true"; ++turn) {
            // A slide with pauseDialogFrames set waits for the key however long it stands; the
            // others move on by themselves.
            Run(Get("UICinematic.pauseDialogFrames") == "true" ? "wait 0.1\n key tap Space" : "wait 0.5");
        }
        // curSlider counts from zero, so five slides end at 4.
        EXPECT_EQ(Number("UICinematic.curSlider") + 1, Number("UICinematic.sliders")) << scene;
        EXPECT_EQ(Number("LoadingSceneManager.lastLoadedScene"), next) << scene;
    }
}

TEST_F(Cutscenes, ATapTurnsThePageAHalfHeldPressDoesNothingAndAFullOneSkips) {
    // Held for 0.6 s, the key is too long for a tap and too short for a skip.
    Run("scene cutscene_ending\n wait 0.5\n key down Space\n wait 0.6\n key up Space\n wait 0.1");
    Run("expect UICinematic.curSlider == 0\n click TurnPage\n wait 0.1\n expect UICinematic.curSlider == 1");
    Run("wait 30\n expect UICinematic.curSlider == 1");

    // The key that ends the conversation must not turn the following page too.
    while (Get("UICinematic.pauseDialogFrames") == "true") Run("key down Space\n wait 0.1\n key up Space\n wait 0.1");
    Run("expect UICinematic.curSlider == 2\n pad plug\n pad tap 0\n wait 0.1\n expect UICinematic.curSlider == 3");
    EXPECT_EQ(Get("Counter:Text.text"), "(4/5)");
    // Once the full press has begun the skip, a further tap must leave the slide at 3.
    Run("touch down SkipControl\n wait 1.1\n touch up SkipControl\n key tap Space\n expect UICinematic.curSlider == 3");
    Run("until scene == main_menu 10");
}

TEST_F(Cutscenes, TheEndingsMusicDiesAwayAsTheCreditsComeUp) {
    Run("scene cutscene_ending");
    for (int turn = 0; turn < 200 && Number("UICinematic.curSlider") < 4; ++turn) {
        if (Number("UICinematic.curSlider") == 3) Run("expect TotalSound._volumeMusic > 0");
        Run("wait 0.1\n key tap Space");
    }
    Run("wait 1\n expect UICinematic.curSlider == 4\n expect TotalSound._volumeMusic == 0");
}

TEST_F(Cutscenes, WithNothingToShowItMovesOn) {
    // The second book has a dialogue slide but names no dialogue.
    for (const char* slides : {"", "{frame: Slides, useDialogSystem: true}"}) {
        Restart();
        OpenBook(slides);
        Run("until scene == yard 10");
    }
}

}  // namespace
