/*
 * Works the bag, the pause window, the question window and the menu panels as a player would, by
 * key, mouse, gamepad and touch. Most steps are script lines that act, wait for a window to move
 * and then check a field, so the waits belong to the test. The bag and the pause window both lock
 * the hero while open, and the cases check that he is freed afterwards and that neither window
 * opens where it must not.
 */
#include "engine/render/camera.h"
#include "foundation/text/translated_text.h"
#include "hero/character.h"
#include "interface/hud/inventory.h"
#include "interface/interface_test.h"
#include "interface/menus/menu_panels.h"
#include "interface/menus/modal_window.h"
#include "interface/menus/pause_manager.h"

namespace game {
using namespace engine;
namespace {

class Bag : public InterfaceTest {};
class Pause : public InterfaceTest {};
class Menus : public InterfaceTest {};

TEST_F(Bag, QueuesOnlyWhatHelpsAndAppliesItOnClosing) {
    EnterYard("set pref:Item_Health 5\n set pref:Item_Immortality 2\n set pref:Item_SiviCupcake 1");
    // Clicks only queue items, so health stays 40 until the bag closes. Two of the three health
    // clicks count, as two potions already fill him up, leaving 5 - 2 = 3. Of the two immortality
    // clicks one counts, leaving 1.
    Run(R"(call Character.SetHealth 40
           set Character.immortalTime 0
           key tap Tab
           wait 0.4
           expect Character.lockPlayer == true
           click HealthCard
           click HealthCard
           click HealthCard
           click ImmortalityCard
           click ImmortalityCard
           call UIGameInventory.UseItemID 9
           expect Character.health == 40
           click CloseBag
           expect Character.lockPlayer == false
           expect Character.health == 100
           expect Character.immortalTime > 5
           expect pref:Item_Health == 3
           expect pref:Item_Immortality == 1
           expect pref:Item_SiviCupcake == 1)");
}

TEST_F(Bag, SpendsNothingOnADeadHero) {
    EnterYard("set pref:Item_Health 2");
    // The first potion is queued while he lives, the second asked for when he is dead. Closing the
    // bag must drop both, so the count stays 2 and he is not revived.
    Run(R"(call Character.SetHealth 10
           call UIGameInventory.ShowInventory
           call UIGameInventory.UseItemID 0
           call Character.SetHealth 0
           call UIGameInventory.UseItemID 0
           call UIGameInventory.HideInventory
           expect Character.health == 0
           expect pref:Item_Health == 2)");
}

TEST_F(Bag, IsWorkedByGamepad) {
    EnterYard("set pref:Item_Energy 1");
    // Button 6 opens and closes the bag, and 0 uses the chosen card. The second press of 0 finds
    // no potion left to queue.
    Run(R"(call Character.SetEnergy 10
           pad plug
           pad tap 6
           wait 0.4
           pad tap 0
           pad tap 0
           pad tap 6
           wait 0.1
           expect Character.energy >= 60
           expect pref:Item_Energy == 0)");
}

TEST_F(Pause, EveryPanelOverTheLevelEndsItsTitle) {
    // Each opens while the title still shows, well before it would end by itself.
    const std::pair<const char*, const char*> kOpenings[] = {
        {"key tap Escape", "UIPauseManager.isPaused"},
        {"key tap Tab", "UIGameInventory.IsActive"},
        {"call Character.CutHealth 1000", "UIDeathMessege.isTriggered"},
    };
    for (const auto& [opening, shown] : kOpenings) {
        SCOPED_TRACE(opening);
        // The title is checked as showing before the panel opens; otherwise a title that never
        // appeared would pass.
        Run(fmt::format(R"(scene level_01
                           until Character.grounded == true 10
                           expect Intro/Intro:active == true
                           {}
                           until {} == true 2
                           wait 0.1
                           expect Intro/Intro:active == false)",
                        opening, shown));
    }
    // Closing the pause window again must not bring the title back, even 5 s later.
    Run(R"(scene level_01
           until Character.grounded == true 10
           key tap Escape
           wait 0.2
           key tap Escape
           wait 5
           expect Intro/Intro:active == false)");
}

TEST_F(Pause, HoldsTheLevelUntilTheWindowHasClosed) {
    EnterYard();
    // Tab must not open the bag over the pause window. After Return the window takes time to
    // close: at 0.3 s it still counts as paused, and neither the second Return nor the Escape
    // pressed then may open it again.
    Run(R"(key tap Escape
           wait 0.4
           expect UIPauseManager.isPaused == true
           expect Character.lockPlayer == true
           key tap Tab
           expect UIGameInventory.IsActive == false
           key tap Return
           key tap Return
           wait 0.3
           key tap Escape
           expect UIPauseManager.isPaused == true
           wait 0.4
           expect UIPauseManager.isPaused == false
           expect Character.lockPlayer == false)");
}

TEST_F(Pause, NeitherWindowOpensOverACameraFlightOrTheResults) {
    EnterYard();
    // Calls both windows directly, so the refusal has to come from the windows themselves and not
    // from the keys.
    const auto expectRefused = [&] {
        Run(R"(call UIPauseManager.ToggleWindow
               call UIGameInventory.ShowInventory
               expect UIPauseManager.isPaused == false
               expect UIGameInventory.IsActive == false)");
    };
    Character::activeCharacter->tempCamera = GameObject::Create("Flight")->Add<Camera>();
    expectRefused();
    // Ends the flight, so that the second refusal can only be due to the results.
    Character::activeCharacter->tempCamera = nullptr;
    Run("call UILevelEnd.ShowStatistics");
    expectRefused();
}

TEST_F(Pause, BothWindowsAreWorkedByTouch) {
    EnterYardOnPhone();
    Run(R"(touch tap BagButton
           wait 0.4
           expect UIGameInventory.IsActive == true
           touch tap CloseBag
           touch tap PauseButton
           wait 0.4)");
    // The phone's pause window offers no way to quit the game, only the way back to the menu.
    EXPECT_FALSE(IsShown("QuitGame"));
    Run("touch tap ToMenu\n until scene == main_menu 15");
}

TEST_F(Pause, ALevelCanOpenOnTheControlsHelp) {
    EnterYard();
    // The window already in the level is removed, and the flag is set before a new one is spawned,
    // which then opens by itself on the help.
    UIPauseManager::manager->Owner().Destroy();
    Run(R"(set CharHandler.showControlls true
           spawn pause 0 0
           wait 0.4
           expect UIPauseManager.isPaused == true
           click CloseHelp
           until UIPauseManager.isPaused == false 1
           key tap Escape)");
    // Escape has opened the window a second time, and now it shows its usual buttons: the help
    // comes up once.
    EXPECT_TRUE(IsShown("Resume"));
    EXPECT_FALSE(IsShown("CloseHelp"));
}

TEST_F(Pause, ChangingKeysAsksBeforeLeavingTheLevel) {
    EnterYard();
    // Both answers are tried. Staying starts no loading, so the question can be asked again;
    // leaving also sets the flag that asks for the key settings.
    Run(R"(key tap Escape
           wait 0.4
           click Controls
           click ChangeKeys
           wait 0.4
           click StayInLevel
           expect LoadingSceneManager.loadingInProgress == false
           click ChangeKeys
           wait 0.4
           click LeaveLevel
           expect InputSettingsHandler.openInputSettings == true
           until scene == main_menu 15)");
}

TEST_F(Menus, AnAnswerGoesToTheLastQuestionAndMayAskTheNext) {
    EnterYard();
    Run("spawn modal_window 0 0");
    std::vector<std::string> answers;
    const auto ask = [](const std::string& question, UIModalWindow::ReturnValue answer) {
        const ModalSource text{.rus = "ru " + question, .eng = question};
        UIModalWindow::ShowModal(std::move(answer), text, text, text, text, "ru");
    };
    ask("first", [&](bool) { answers.push_back("first"); });
    // This question replaces the first, whose callback must never run.
    ask("second", [&, name = std::string("a name too long to be kept inside its string")](bool yes) {
        // Asks the next question from inside the running callback, which puts a new callback in
        // the window's place for it.
        ask("third", [&](bool again) { answers.push_back(again ? "third yes" : "third no"); });
        // Reads the captured name after that replacement. If the window destroyed the running
        // callback, the name would be gone; it is long enough to live on the heap, where such a
        // mistake is easier to notice.
        answers.push_back(yes ? name.substr(0, 6) : "");
    });

    Run("wait 0.4\n click ModalYes\n wait 0.4");
    EXPECT_EQ(UIModalWindow::modalWindow->content->text, "ru third");
    Run("click ModalNo");
    EXPECT_THAT(answers, testing::ElementsAre("a name", "third no"));
    EXPECT_FALSE(IsShown("ModalNo"));
}

TEST_F(Menus, ExactlyOnePanelShows) {
    EnterYard();
    const Ref<UITotalMenuManager> menu = GameObject::Create("Menu")->Add<UITotalMenuManager>();
    const Ref<GameObject> sharedHeader = GameObject::Create("SharedHeader");
    menu->returnButton = GameObject::Create("Return");
    // Both windows share one header, so closing the first must not hide what the second has just
    // shown.
    menu->windows = {{.panel = GameObject::Create("First"), .header = sharedHeader},
                     {.panel = GameObject::Create("Second"), .header = sharedHeader, .returnButton = true}};
    const auto shown = [] {
        return std::array{IsShown("First"), IsShown("Second"), IsShown("SharedHeader"), IsShown("Return")};
    };

    // No menu has been asked for yet; the first frame alone must show the first window.
    RunFrames();
    EXPECT_EQ(shown(), (std::array{true, false, true, false}));
    UITotalMenuManager::OpenMenu(1);
    EXPECT_EQ(shown(), (std::array{false, true, true, true}));
    // There are only two windows, so 7 matches none: panels and header are hidden, while the
    // return button stays as it was.
    UITotalMenuManager::OpenMenu(7);
    EXPECT_EQ(shown(), (std::array{false, false, false, true}));
}

}  // namespace
}  // namespace game
