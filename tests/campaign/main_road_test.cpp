/*
 * Plays a new game from the menu through the first level into the second, once each with keyboard,
 * gamepad and touch, then restarts and checks what was remembered. The parameter supplies the
 * device, the steering and the way to skip the opening. The steps share one running game, so their
 * order matters: PlayRoute takes over where the looting and the drowning leave the hero.
 */
#include "platform/device.h"
#include "support/campaign_test.h"

namespace {

struct Player {
    Hand hand;
    std::string steering;
    platform::DeviceKind device;
    std::string skipStory;
};

// Also the source of the test names, through PrintToStringParamName, so the steering words have to
// differ and be fit for a name.
void PrintTo(const Player& player, std::ostream* out) {
    *out << player.steering;
}

/// A new player's first minutes, with nothing but one device to play them on.
class MainRoadTest : public CampaignTest, public testing::WithParamInterface<Player> {
protected:
    MainRoadTest() { options.device.kind = GetParam().device; }

    void Press(std::initializer_list<std::string> buttons) {
        for (const std::string& button : buttons) PressWith(GetParam().hand, button);
    }

    /// No coin lies near the first imp, so what the hero picks up there is what it dropped.
    void KillAndLoot() {
        Run("run-to 61");
        // Read only here, so that coins picked up on the way to 61 do not pass for loot.
        const float coins = Number("Character.coins");
        Run("run-to 66\n fight\n wait 1\n run-to 61\n run-to 75");
        EXPECT_EQ(Number("UILevelInfo.characterEnemies"), 1);
        EXPECT_GT(Number("Character.coins"), coins);
    }

    void DrownAndComeBack() {
        // The run to 96 takes him past the brazier near 93 before he turns back to drown, so that
        // he can come back there.
        Run("run-to 96\n run-to 89\n press RunLeft 0.4\n until Character.isDead == true 3\n wait 1");
        Press({"GiveUp"});
        Run("until Character.isDead == false 3\n wait 1");
        EXPECT_NEAR(Number("Character.x"), 93, 2) << "by the brazier";
        EXPECT_EQ(Number("Character.health"), 100);
    }
};

TEST_P(MainRoadTest, LeadsFromTheMenuIntoTheSecondLevelAndIsRemembered) {
    OpenMenu();
    Run("steer " + GetParam().steering);
    Press({"Story", "PickZorun", "Level1/Open", "Difficulties/Easy", "ModalYes"});
    Run("until scene == cutscene_opening 20\n wait 3\n" + GetParam().skipStory);
    AwaitLevel("level_01");

    KillAndLoot();
    DrownAndComeBack();
    PlayRoute("level_01");
    // Kept to compare with the saved total after the restart. The two match only if nothing from
    // the unfinished second level is added.
    const float coins = Number("UILevelInfo.characterCoins");
    Run("wait 1");
    Press({"SkipResults", "NextLevel"});
    AwaitLevel("level_02");
    Run("run-to 20");

    Restart();
    OpenMenu();
    EXPECT_EQ(Number("pref:coinsCollected"), coins);
    // Another hero than the one who played: the second level is open to Sivi too, and the third
    // stays shut.
    Press({"Story", "PickSivi"});
    EXPECT_FALSE(Shows("Level3/Open"));
    EXPECT_NE(TextOf("Level1/Open/Progress"), "0%");
    Press({"Level2/Open", "Difficulties/Easy", "ModalYes"});
    AwaitLevel("level_02");
}

const Player kPlayers[] = {
    {Hand::Keyboard, "keyboard", platform::DeviceKind::Desktop, "key down Space\n wait 1.5\n key up Space"},
    {Hand::Gamepad, "pad", platform::DeviceKind::Desktop, "pad down 0\n wait 1.5\n pad up 0"},
    {Hand::Touch, "touch", platform::DeviceKind::Phone, "touch down SkipControl\n wait 1.1\n touch up [640, 360]"},
};

INSTANTIATE_TEST_SUITE_P(Campaign, MainRoadTest, testing::ValuesIn(kPlayers), testing::PrintToStringParamName());

}  // namespace
