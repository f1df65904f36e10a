/*
 * Earns achievements by playing, or by setting their counters, and follows them to the pop-up
 * card, the stored preferences, the achievements page and the online service's own list. Progress
 * enters through AchievementManager::SetData, and AchievementsBase holds the entries with their
 * unlocked state. A restart, or a sign-in after the fact, shows that what was earned earlier is
 * still known.
 */
#include "engine/ui.h"
#include "interface/hud/boss_panel.h"
#include "online/achievements/achievement_manager.h"
#include "online/achievements/achievement_views.h"
#include "online/achievements/achievements_base.h"
#include "online_test.h"

namespace game {
namespace {

using namespace engine;
using testing::HasSubstr;

class AchievementsTest : public OnlineTest {
protected:
    // Finds a row by its title. The page must be open, as the result of FindFirst is used
    // unchecked; empty slots are skipped, and null means that no such row is shown.
    static Ref<UIAchievementPanel> RowOf(const std::string& name) {
        for (const Ref<UIAchievementPanel>& row : FindFirst<UIMenuAchievements>()->achievementPanels) {
            if (row && row->header->text == name) return row;
        }
        return nullptr;
    }

    // Reads the text before the card is dismissed, then waits so that the next step does not meet
    // a card that is still closing.
    std::string ServicesView() {
        Services().ShowAchievementsView();
        const std::string text = Get("Records:Text.text");
        Run("call ServiceCard.Dismiss\n wait 0.1");
        return text;
    }
};

TEST_F(AchievementsTest, OneEarnedInPlayPopsUpOnceAndIsListedAfterARestart) {
    EnterYard();
    Run("spawn cider_keg 3 0\n run-to 6");
    EXPECT_EQ(Get("UnlockedName:Text.text"), "One for the Road");
    // The way back leads past the keg's place at x 3 again, and the card must not return.
    Run("wait 5\n run-to 0\n expect pref:drunk_drunk_001 == 1");
    EXPECT_FALSE(IsShown("Unlocked"));

    Restart();
    OpenMenu();
    Run("click Achievements\n wait 0.5");
    EXPECT_EQ(RowOf("One for the Road")->loadBar->Fill(), 1);
    EXPECT_EQ(RowOf("One for the Road")->icon->picture.Name(), "world/keg");
    // A secret achievement that is not yet earned shows a placeholder and not its own picture.
    EXPECT_EQ(RowOf("Sweethearts")->icon->picture.Name(), "icons/secret");
    EXPECT_FALSE(RowOf("A Kind Word")) << "it exists on phones only";
    // The sign-in comes after the achievement was earned, so the service has to be told of it
    // belatedly.
    SignIn();
    EXPECT_THAT(ServicesView(), HasSubstr("cider: 100%"));
}

// A boss's panel may stand anywhere along the top, always above the boss, so the card goes down to the floor's band.
TEST_F(AchievementsTest, OneEarnedWhileABossPanelIsUpShowsLowOnTheScreen) {
    EnterYard();
    // Stands in for a boss's panel; no boss is needed in the yard.
    UIBossHealth::inited = true;
    Run("spawn cider_keg 3 0\n run-to 6");
    const Rect card = Widgets::ScreenAreaOf(*FindByName("Unlocked")).value();
    EXPECT_LT(card.max.y, 150) << "its top, in pixels from the bottom of a 720 high screen";
    EXPECT_GT(card.min.y, 0);
}

TEST_F(AchievementsTest, EveryConditionHasItsShareAndThePageClampsItsCounters) {
    OpenMenu();
    // Of the three conditions, 13 uses count as 3/3, the missing energy drink as 0/3, and the
    // single use as complete. The bar therefore shows (1 + 0 + 1) / 3, about 0.67.
    AchievementManager::SetData("Useses", "Heal_001", 13);
    AchievementManager::SetData("Useses", "Immortal_001", 1);
    // A negative counter is shown as 0.
    AchievementManager::SetData("Buy", "Buy_001", -2);
    // An unknown group must neither be stored nor unlock anything.
    AchievementManager::SetData("unknown", "Buy_001", 1);
    Run("click Achievements\n wait 0.5");
    const Ref<UIAchievementPanel> row = RowOf("The Apothecary");
    EXPECT_THAT(row->desc->text, testing::StartsWith("<size='24'>[3/3]   </size><size='24'>[0/3]   </size>\n"));
    EXPECT_NEAR(row->loadBar->Fill(), 2 / 3.0f, 0.01f);
    EXPECT_THAT(RowOf("A Valued Customer")->desc->text, HasSubstr("[0/3]"));
    EXPECT_FALSE(platform::Preferences::Has("unknown_Buy_001") || IsShown("Unlocked"));

    // A manager that is enabled again goes on counting.
    AchievementManager::manager->SetEnabled(false);
    AchievementManager::manager->SetEnabled(true);
    RunFrames();
    // Fills the one condition still open, so the card appears only if the manager hears of changes
    // again.
    AchievementManager::SetData("Useses", "Energy_001", 3);
    EXPECT_TRUE(IsShown("Unlocked"));
}

TEST_F(AchievementsTest, ThePageScrollsByThePadAndClosesByIt) {
    OpenMenu();
    Run("click Achievements\n wait 0.5");
    const Ref<GameObject> rows = FindFirst<UIMenuAchievements>()->rows;
    const float top = rows->LocalPosition().y;
    Run("pad plug\n pad stick 0 -1\n wait 0.2\n pad stick 0 0");
    // Scrolling down moves the rows up, so their y grows.
    EXPECT_GT(rows->LocalPosition().y, top);
    Run("pad tap 1");
    EXPECT_TRUE(IsShown("MainPanel"));
}

TEST_F(AchievementsTest, TheLastOneNeedsAllOthersOfThisDeviceAndAWipeLocksThemAgain) {
    OpenMenu();
    SignIn();
    // Taken by reference, since SetAsUnlocked has to change the entry in the base and not a copy.
    for (Achievement& achievement : AchievementsBase::aBase->achievementBase) {
        const bool isLeftOut = achievement.link == "AllAchievements" || achievement.link == "credits";
        if (achievement.IsRightPlatform() && !isLeftOut) achievement.SetAsUnlocked();
    }
    // 105 seconds pass in all, but the credits were closed after 60, so they do not count as
    // watched. The second visit stays for 101 without a break.
    Run("click Credits\n wait 60\n key tap Escape\n wait 45\n click Achievements\n key tap Escape");
    EXPECT_FALSE(AchievementManager::IsUnlocked("AllAchievements"));
    Run("click Credits\n wait 101\n key tap Escape\n click Achievements\n wait 0.1");
    EXPECT_THAT(ServicesView(), HasSubstr("everything: 100%"));

    Run("call PlayerPrefsPlus.CleanAll");
    EXPECT_THAT(Get("Records:Text.text"), HasSubstr("everything: 0%"));
    // The wipe has to reset the entries in memory too, not only the stored values.
    EXPECT_FALSE(AchievementsBase::GetAchievement("credits")->unlocked);
}

TEST_F(AchievementsTest, AStartOfTheGameCountsOnceHoweverOftenTheMenuOpens) {
    // The menu opens twice within this run, yet the counter stays at 1; only the restart raises it
    // to 2.
    Run("wait 4\n scene yard\n scene main_menu\n wait 4\n expect pref:Gamer_GamerCounter == 1");
    Restart();
    Run("wait 4\n expect pref:Gamer_GamerCounter == 2");
}

TEST_F(AchievementsTest, TheEndingCountsTheStoryAsFinishedAndSaysSoInThePlayersLanguage) {
    // A cut-scene has no settings screen to ask; the choice made in the menu is what counts.
    Run("until scene == main_menu 60\n click Language\n wait 0.5\n click Russian\n wait 0.5");
    Run("scene cutscene_ending\n until pref:historywin_His_001 == 1 1");
    EXPECT_EQ(Get("UnlockedName:Text.text"), "Три очага горят");
}

}  // namespace
}  // namespace game
