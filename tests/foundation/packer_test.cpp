/*
 * Checks that a level put into the background on a phone is packed into one preference string and
 * later rebuilt from it. The tests open a small field scene, pause and resume the system, and
 * unpack once the level has been loaded afresh. A further test feeds in a damaged string by hand.
 */
#include "enemies/enemy.h"
#include "foundation/foundation_test.h"
#include "foundation/snapshot/level_packer.h"
#include "hero/character.h"
#include "interface/results/level_info.h"

namespace game {
namespace {

using namespace engine;
using platform::Preferences;

class LevelPackerTest : public FoundationTest {
protected:
    // Has to equal the index written in the scene below, because LoadSavedGame is given this
    // number.
    static constexpr int kField = 900;

    void OpenField(bool packerIsOn) {
        // The kind of device is set before OpenMenu starts the game with these options.
        options.device.kind = platform::DeviceKind::Phone;
        OpenMenu();
        SmartPackerManager::USE_PACKAGE_SYSTEM = packerIsOn;
        Library::Current().Add("scenes", "field", R"(
index: 900
extends: yard
objects:
  Taken: {extends: coin, at: [10, 1]}
  Left: {extends: coin, at: [12, 1]}
  Sentry: {extends: enemy_fighter, at: [60, 0.75]}
)");
        Run("scene field\n wait 0.5");
    }

    // Applies the saved string to the level that is already open, then lets four frames pass
    // before the results are read.
    void Unpack() {
        SmartPackerManager::LoadSavedGame(kField);
        RunFrames(4);
    }
};

TEST_F(LevelPackerTest, AsShippedItPacksNothing) {
    OpenField(false);
    Run("system pause\n system resume\n wait 0.1\n expect scene == field");
    EXPECT_THAT(SmartPackerManager::manager->handlers, testing::IsEmpty());
    EXPECT_FALSE(Preferences::Has("SaveString"));
}

TEST_F(LevelPackerTest, ALevelThatWasPutAwayComesBackAsItWas) {
    OpenField(true);
    FindByName("Taken")->Destroy();
    FindFirst<Enemy>()->SetHealth(4);
    // These values can be found again in the string: the checkpoint as meta-pos:-5:0, the hero's
    // health as meta-char:40 and the enemy's health of 4 at the end of the obj section.
    Run("set Sentry:Enemy.x 70\n set Character.health 40\n set DeathTrecker.checkPoint [-5, 0]\n wait 0.05");

    Run("system pause");
    EXPECT_THAT(Preferences::GetString("SaveString"),
                testing::MatchesRegex(R"(meta-pos:-5:0\|kill:[0-9]+\|obj:[0-9]+:[0-9.]+:[0-9.]+:4\|meta-char:40:.*)"));
    Run("system resume\n until scene == LoadingScene 1\n until LoadingSceneManager.loadingInProgress == false 10");
    // The freshly loaded level has the coin again, so its absence after Unpack is the work of the
    // unpacking and not of the load.
    ASSERT_TRUE(FindByName("Taken"));
    Unpack();

    EXPECT_FALSE(FindByName("Taken"));
    EXPECT_TRUE(FindByName("Left"));
    EXPECT_EQ(FindFirst<Enemy>()->CurHealth(), 4);
    EXPECT_NEAR(Number("Enemy.x"), 70, 1);
    // The hero comes back at the checkpoint's x of -5.
    EXPECT_NEAR(Number("Character.x"), -5, 0.01);
    EXPECT_EQ(Number("Character.health"), 40);
    EXPECT_EQ(Preferences::GetString("SaveString"), "");
}

TEST_F(LevelPackerTest, DamagedSectionsAreSkippedAndTheRestApplied) {
    OpenField(true);
    // Starts from 20 so that the 10 expected below can come from nowhere but the string.
    UILevelInfo::levelInfo->coinsCount = 20;
    Preferences::SetInt("_LoadedScene", kField);
    // The last section is the one that takes effect, with 10 for the level's coins and 4 for the
    // hero's. Others before it lack fields, as meta-pos:3 does, or hold text in place of a number,
    // and the hero has to stay at 0.
    Preferences::SetString("SaveString", "|kill|obj:1|meta-pos:3|meta-pos:x:nan|meta-state|what:1|meta-coins:10:4");
    SmartPackerManager::LoadAllData();
    Unpack();

    EXPECT_NEAR(Number("Character.x"), 0, 0.01);
    EXPECT_EQ(UILevelInfo::levelInfo->coinsCount, 10);
    EXPECT_EQ(Character::activeCharacter->coins, 4);
}

}  // namespace
}  // namespace game
