/*
 * Checks the hero picker, the pause and reload buttons and the cloud wait panel by calling their
 * methods and looking at which objects are active afterwards.
 */
#include "interface/menus/simple_menus.h"

#include "engine/ui.h"
#include "support/menu_test.h"

using namespace engine;
using namespace game;

TEST_F(MenuTest, ThePickerMarksOneHeroAndThenTakesADifficulty) {
    OpenMenu();
    Click({"Story"});
    // Choosing 2 twice must not unmark it, and 7 matches no hero, so the mark stays on Dovan.
    for (const int hero : {0, 2, 2, 7}) Run(fmt::format("call UICharChoice.SetCharChoice {}", hero));
    EXPECT_FALSE(Shows("PickZorun/Chosen"));
    EXPECT_TRUE(Shows("PickDovan/Chosen"));

    const Ref<UICharChoice> picker = FindFirst<UICharChoice>();
    picker->charsPanel = GameObject::Create("Heroes");
    picker->diffPanel = GameObject::Create("Difficulty");
    picker->ApplyChoice();
    EXPECT_FALSE(picker->charsPanel->IsActive());
    EXPECT_TRUE(picker->diffPanel->IsActive());
    picker->SetDiffChoice(1);
    EXPECT_FALSE(picker->diffPanel->IsActive());
    Run("expect CharChoice.character == DOVAN\n expect CharChoice.difficult == HARD");
}

TEST_F(MenuTest, ButtonsStopTheClockAndReloadTheScene) {
    Run("scene yard\n wait 1");
    const Ref<Ui_manager> manager = GameObject::Create("Jobs")->Add<Ui_manager>();
    manager->PauseGame();
    const double stoppedAt = Time::Now();
    RunFrames(5);
    // Frames go on running while paused, but the clock must not move at all, hence the exact
    // comparison.
    EXPECT_EQ(Time::Now(), stoppedAt);

    manager->UnPauseGame();
    manager->ReloadCurrent();
    Run("until scene == LoadingScene 2\n until scene == yard 10");
}

TEST_F(MenuTest, TheWaitPanelShowsItsResultBeforeItHides) {
    OpenMenu();
    // The failure notice is still up after 1.3 seconds and gone by 1.5, so the player has time to
    // read it.
    Run(R"(call UIWaitForLoading._ShowLoading
           call UIWaitForLoading._EndWithError
           wait 1.3
           expect Notice/Failed:active == true
           expect Notice/Loaded:active == false
           wait 0.2
           expect CloudWait/Notice:active == false)");
}
