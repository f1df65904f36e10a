/*
 * Opens single levels of the campaign, sets the hero down at a chosen spot and checks one feature
 * there through short scripts. StandAt comes before the scripts that need him in place, and its
 * half second lets the game run on before anything is read. The coordinates are the levels' own,
 * so moving things in a level means changing the numbers here.
 */
#include "support/campaign_test.h"

namespace {

using namespace game;

/// What the town's levels hold beside the way through them.
class BrenmoorTest : public CampaignTest {
protected:
    void StandAt(float x, float y) { Run(fmt::format("set Character.x {}\n set Character.y {}\n wait 0.5", x, y)); }
};

TEST_F(BrenmoorTest, ThePaviseUnderTheGateTurretsKeepsTheirBoltsOff) {
    OpenLevel("level_13", Hero::DOVAN, Difficulty::HARD);
    StandAt(215, 8);
    // Full health proves little by itself; the hit four units further on shows that bolts do fly
    // here.
    Run("wait 6\n expect Character.health == 100");
    // A step out from behind it, the same turret finds him.
    StandAt(219, 8);
    Run("until Character.health < 100 4");
}

TEST_F(BrenmoorTest, AShotAtTheMarkOnTheQuayWallSetsDownAChest) {
    OpenLevel("level_14", Hero::DOVAN, Difficulty::EASY);
    StandAt(8, 9);
    // The prize has to start inactive, or the wait after the shot would pass without one.
    Run("expect Prize:active == false\n key tap A\n wait 0.3\n key down L\n wait 0.5\n key up L");
    Run("until Prize:active == true 2");
}

TEST_F(BrenmoorTest, AFalseWallInTheUndercroftHidesAHollowWithCoins) {
    OpenLevel("level_17", Hero::ZORUN, Difficulty::EASY);
    StandAt(129, -4);
    Run("key down A\n wait 1.5\n key up A\n expect UILevelInfo.characterCoins == 3");
}

TEST_F(BrenmoorTest, TheUndercroftVaultGuardsStandStillUntilTheHeroReachesTheKey) {
    OpenLevel("level_17", Hero::SIVI, Difficulty::EASY);
    StandAt(137, -4);
    Run("wait 3\n expect VaultGuard:Enemy.isTriggered == false\n expect Character.health == 100");
    StandAt(151, -4);
    Run("until VaultGuard:Enemy.isTriggered == true 2");
}

TEST_F(BrenmoorTest, CloudBanksOverTheRoofsSleepUntilTheHeroComesNear) {
    OpenLevel("level_16", Hero::DOVAN, Difficulty::EASY);
    Run("until Sky6/Contents:active == false 5\n expect Sky1/Contents:active == true");
    // Kept as text and compared twice: equal after two seconds asleep, different after one second
    // awake.
    const std::string before = Get("Sky6/Contents/C0:x");
    Run("wait 2");
    EXPECT_EQ(Get("Sky6/Contents/C0:x"), before);
    StandAt(297, 24);
    Run("expect Sky6/Contents:active == true\n expect Sky1/Contents:active == false\n wait 1");
    EXPECT_NE(Get("Sky6/Contents/C0:x"), before);
}

}  // namespace
