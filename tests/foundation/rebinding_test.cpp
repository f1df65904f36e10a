/*
 * Checks the screen on which a player changes keys, from the click on a control's row to the
 * stored binding and its effect on the hero. A row opens a capture window, the next input is its
 * answer, and the row then shows the new key. The tests cover swaps, cancelled and refused
 * answers, the gamepad's own set, the help page that lists the bindings and the way in from the
 * pause window.
 */
#include "foundation/input/key_bindings.h"
#include "platform/preferences.h"
#include "support/menu_test.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

class RebindingTest : public MenuTest {
protected:
    void SetUp() override {
        OpenMenu();
        Click({"Tools/Controls", "Rebind"});
    }

    // Clicks the control's row and plays the input script as the answer. The short wait gives the
    // window time to take it, so a caller can read the row at once.
    void Rebind(const std::string& control, const std::string& input) {
        Click({"Bind" + control});
        Run(input + "\n wait 0.1");
    }

    std::string KeyOf(const std::string& control) { return TextOf("Bind" + control + "/Cap/Key"); }
};

}  // namespace

TEST(KeyBindings, AStoredNumberThatIsNoKeyGivesTheDefault) {
    using engine::KeyCode;
    using game::BindingSet;
    using game::KeyCodeID;
    // No game runs in this test, so it opens a store of its own. The folder is declared first and
    // is therefore destroyed after the store that lies in it.
    const platform::TemporaryFolder folder;
    const platform::Preferences store(folder.Path() / "preferences.db");
    // The first two numbers match no key and give the default, Space, while the number of A is
    // accepted as it is.
    const std::pair<int, KeyCode> cases[] = {
        {1'000'000'000, KeyCode::Space}, {-1, KeyCode::Space}, {static_cast<int>(KeyCode::A), KeyCode::A}};
    for (const auto& [stored, bound] : cases) {
        platform::Preferences::SetInt("JumpKeyboard", stored);
        EXPECT_EQ(game::KeyBindings::Get(KeyCodeID::Jump, BindingSet::Keyboard), bound) << stored;
    }
}

TEST_F(RebindingTest, AReboundKeyMovesTheHeroAfterARestart) {
    Rebind("RunRight", "key tap RightArrow");
    Restart();
    // D was the key for this direction before the change, so holding it must leave the hero near
    // 0. The restart before it shows that the binding was stored.
    Run("scene yard\n wait 1.5\n key down D\n wait 0.5\n expect Character.x < 0.1");
    Run("key down RightArrow\n until Character.x > 2 2");
}

TEST_F(RebindingTest, AKeyThatIsTakenIsSwappedAndTheResetBringsAllBack) {
    // A belongs to RunLeft at this point, so RunLeft receives Space in exchange and neither
    // control is left without a key.
    Rebind("Jump", "key tap A");
    EXPECT_EQ(KeyOf("Jump"), "A");
    EXPECT_EQ(KeyOf("RunLeft"), "Space");
    // Answering with the control's own key must not swap anything.
    Rebind("Jump", "key tap A");
    EXPECT_EQ(KeyOf("Jump"), "A");

    Click({"Rows/Reset", "ModalNo"});
    EXPECT_EQ(KeyOf("Jump"), "A");
    Click({"Rows/Reset", "ModalYes"});
    EXPECT_EQ(KeyOf("Jump"), "Space");
    EXPECT_EQ(KeyOf("RunLeft"), "A");
}

TEST_F(RebindingTest, ACancelledOrRefusedKeyChangesNothing) {
    for (const char* cancel : {"key tap Escape", "key tap Backspace", "click Capture/Window/Cancel"}) {
        Rebind("Jump", cancel);
        EXPECT_FALSE(Shows("Capture")) << cancel;
        // Escape and Backspace may close the capture window but not the panel behind it. The next
        // round clicks a row of that panel, hence the assertion that stops the test.
        ASSERT_TRUE(Shows("BindingsPanel")) << cancel;
    }
    Rebind("Jump", "pad tap 1");
    EXPECT_EQ(TextOf("Capture/Window/Message"), "Not correct button for this controlls list.");
    // The refusal stays readable for a while, and the window then closes without a click.
    Run("wait 2.5\n expect Capture:active == false");
    EXPECT_EQ(KeyOf("Jump"), "Space");

    // Opening the window again must show the prompt and not the refusal left from last time.
    Click({"BindJump"});
    EXPECT_THAT(TextOf("Capture/Window/Message"), StartsWith("Press"));
}

TEST_F(RebindingTest, TheGamepadsSetNeedsAGamepadAndKeepsItsStick) {
    Click({"GamepadTab"});
    // Without a gamepad the click on the tab has no effect, and the row still shows the keyboard's
    // key.
    EXPECT_EQ(KeyOf("Jump"), "Space");
    Run("pad plug");
    Click({"GamepadTab", "BindRunLeft"});
    // Running is tied to the stick, so the click on this row opens no capture window.
    EXPECT_EQ(KeyOf("RunLeft"), "Left stick");
    EXPECT_FALSE(Shows("Capture"));

    Rebind("Jump", "pad tap 1");
    EXPECT_EQ(KeyOf("Jump"), "B (2) Button");
    // The swap works in this set too: Jump takes B, and Spell03, which had it, gets the A button
    // that Jump gave up.
    EXPECT_EQ(KeyOf("Spell03"), "A (1) Button");
    EXPECT_TRUE(Shows("BindingsPanel")) << "B was the answer, and not a step back";
}

TEST_F(RebindingTest, TheButtonThatPicksARowIsNotTakenForItsAnswer) {
    Run("pad plug");
    Click({"GamepadTab"});
    // The first push wakes the focus.
    for (int push = 0; push < 4; ++push) Run("pad stick 0 -1\n pad stick 0 0");
    // Button 0 picks the row and is held for 0.3 seconds. The screen still waits after the
    // release, so neither the press nor the release counted as the answer.
    Run("pad down 0\n wait 0.3\n pad up 0\n expect UIInputsSettings.waitingForKey == true");
    // The row reached by the stick is read from the screen, so the test does not depend on which
    // one it is.
    const std::string control = Get("UIInputsSettings.waitingKeyID");
    Run("pad tap 4\n wait 0.1");
    EXPECT_EQ(KeyOf(control), "Left Bumper");
}

TEST_F(RebindingTest, TheHelpPageListsTheKeysAsTheyAreNow) {
    Rebind("Jump", "key tap W");
    // In the text below the stored 345 appears as Unknown for the bag and the 0 as None for the
    // pause.
    Run("set pref:BaggageGamepad 345\n set pref:MenuGamepad 0");
    Click({"BindingsPanel/Back"});
    EXPECT_EQ(TextOf("Keys/Moving"),
              "<b><size=\"26\">On the road</size></b>\n\n"
              "Run left : <b>A/Left stick</b>\n\n"
              "Run right : <b>D/Left stick</b>\n\n"
              "Jump : <b>W/A (1) Button</b>\n\n"
              "Bag : <b>Tab/Unknown</b>\n\n"
              "Pause : <b>Escape/None</b>\n\n");

    Run("set pref:gameLang 1");
    // Leaving the page and opening it again makes it show the new language.
    Click({"Menu/Return", "Tools/Controls"});
    EXPECT_THAT(TextOf("Keys/Moving"), HasSubstr("Прыжок : <b>W/"));
}

TEST_F(MenuTest, ThePauseWindowLeadsToTheRebindingScreen) {
    Run("scene yard\n wait 1.5\n key tap Escape\n wait 1");
    Click({"Body/Controls", "ChangeKeys", "LeaveLevel"});
    OpenMenu();
    EXPECT_TRUE(Shows("BindingsPanel"));
    // The request to open the panel is used up once it has been met, so it does not linger for a
    // later visit to the menu.
    EXPECT_EQ(Get("InputSettingsHandler.openInputSettings"), "false");
}
