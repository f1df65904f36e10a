/*
 * Checks the pieces that move a player through the game: portals, checkpoints, exits, teleporters
 * and the switches for difficulty and device. Objects are spawned into the yard or placed by a
 * text map, the hero is moved or walked to them, and the outcome is read from animations,
 * positions, preferences or the active scene. Anything chosen as a level loads, such as the
 * difficulty, has to be set before OpenLevel.
 */
#include "level_test.h"
#include "platform/preferences.h"
#include "world/flow/level_exit.h"
#include "world/flow/portal.h"

namespace game {
namespace {
using namespace engine;

using FlowTest = LevelTest;

TEST_F(FlowTest, APortalOpensNearTheHeroAndClosesForGoodBehindHim) {
    OpenYard();
    const auto portal = Spawn("extends: portal", {20, 0})->Get<PortalManager>();
    const struct {
        float heroX;
        const char* state;
    } walk[] = {{12.9f, "IdleClose"}, {13.1f, "IdleOpen"},  {-30, "IdleOpen"}, {20, "IdleOpen"},
                {23.9f, "IdleOpen"},  {24.1f, "IdleClose"}, {20, "IdleClose"}};
    for (const auto& [heroX, state] : walk) {
        Hero().SetPosition({heroX, 0});
        Wait(1);
        EXPECT_TRUE(portal->IsAnimation(state)) << "with the hero at " << heroX;
    }

    Spawn("extends: portal", {40, 0});
    // The point 30 is equally far from the portals at 20 and 40, and the older one is chosen.
    // ForceOpen works on a portal that has closed for good, but it shuts again by itself.
    PortalManager::ClosestPortal({30, 0})->ForceOpen();
    Wait(0.1f);
    EXPECT_TRUE(portal->IsAnimation("IdleOpen"));
    Wait(2.6f);
    EXPECT_TRUE(portal->IsAnimation("IdleClose"));
}

TEST_F(FlowTest, TheHeroStartsAtThePortalAndComesBackAtTheLastCheckpoint) {
    OpenLevel(R"(map: |
  .P....C.......
  ##########....
)");
    // The hero starts in the middle of column 1, hence 1.5.
    EXPECT_NEAR(Hero().Position().x, 1.5f, 0.01f);
    // The floor ends after column 9, so holding D past the checkpoint ends in a fall.
    Run("key down D\n until Character.isDead == true 5\n key up D");
    EXPECT_TRUE(FindByName("Fire"));

    Hero().Restart();
    Wait(1);
    EXPECT_FALSE(Hero().isDead);
    EXPECT_NEAR(Distance(Hero().Position(), {7, 1}), 0, 0.1f);
}

TEST_F(FlowTest, TheExitGoesOnWhenThereIsNoRatePromptToAsk) {
    for (const char* withText : {"false", "true"}) {
        OpenYard();
        // Doubled braces are how the format call writes single ones; the lone pair takes the flag.
        Spawn(fmt::format("{{extends: exit, NextLevel: {{nextLevel: 1, showRateMessage: true, "
                          "showRateMessageWithText: {}}}, OpenLevelMap: {{openLevelID: 4}}}}",
                          withText),
              {9, 0});
        NextLevel::StartNextLevel();
        Run("expect pref:LevelVisible_4 == 1\n until scene == main_menu 90");
        // Reset, so that the second pass has to set the mark itself.
        platform::Preferences::SetInt("LevelVisible_4", 0);
    }
}

TEST_F(FlowTest, ATeleporterSendsTheHeroOnce) {
    OpenYard();
    Spawn("{extends: teleporter, children: {Exit: {at: [30, 0]}}}", Hero().Position());
    Wait(0.2f);
    EXPECT_NEAR(Hero().Position().x, 30, 0.01f);
    // A second trip would have raised this count.
    EXPECT_EQ(Number("PlayAround.count"), 1);
}

TEST_F(FlowTest, SwitchesFitTheSceneToDifficultyAndDevice) {
    OpenYard();
    // Gentle and Harsh both start inactive, so one has to be switched on. Keys and Thumbs start
    // active, so one has to be switched off.
    const auto root = Spawn(R"(
HandleDifficulty: {easyObject: Gentle, hardObject: Harsh}
children:
  Gentle: {active: false}
  Harsh: {active: false}
  Keys: {PlatformHandle: {onlyPC: true}}
  Thumbs: {PlatformHandle: {onlyAndroid: true}}
  Label: {DebugPlatformShow: {}}
)");
    RunFrames(2);
    for (const char* name : {"Gentle", "Keys"}) EXPECT_TRUE(root->FindChild(name)->IsActive()) << name;
    for (const char* name : {"Harsh", "Thumbs"}) EXPECT_FALSE(root->FindChild(name)->IsActive()) << name;
}

TEST_F(FlowTest, ADifficultySwitchOnTheMapKnowsTheDifficultyAsTheLevelLoads) {
    // The difficulty is set while the menu is up, because the rations pick their content as the
    // map is loaded.
    Run("wait 1.5\n call CharChoice.SetDifficult 1");
    OpenLevel(R"(
legend: {r: rations}
map: |
  .P......r.
  ##########
)");
    EXPECT_TRUE(FindByName("Scraps"));
    EXPECT_FALSE(FindByName("Plenty"));
}

}  // namespace
}  // namespace game
