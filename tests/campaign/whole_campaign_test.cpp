#include <map>

#include "interface/menus/level_map.h"
#include "support/campaign_test.h"

namespace {

constexpr int kLevels = game::UIMapDraw::LEVELS_COUNT;

struct Lead {
    std::string card;
    std::string hero;
};

const Lead kLeads[] = {{"PickZorun", "ZORUN"}, {"PickSivi", "SIVI"}, {"PickDovan", "DOVAN"}};

/// By the level that each follows; the opening comes before the first.
const std::map<int, std::string> kCutscenes = {
    {0, "cutscene_opening"}, {6, "cutscene_pass"}, {12, "cutscene_brenmoor"}, {kLevels, "cutscene_ending"}};

std::string LevelName(int number) {
    return fmt::format("level_{:02}", number);
}

/// The story from a fresh start to its credits in one sitting, on the keyboard. The results screen leads straight
/// into the next level with the same hero, so the player goes back to the menu there to choose the next one.
class WholeCampaignTest : public CampaignTest {
protected:
    void Press(std::initializer_list<std::string> buttons) {
        for (const std::string& button : buttons) PressWith(Hand::Keyboard, button);
    }

    /// From the main menu, through the hero choice and the map.
    void Start(int level, const Lead& lead) {
        Press({"Story", lead.card, fmt::format("Level{}/Open", level), "Difficulties/Easy", "ModalYes"});
    }

    void Finish(const std::string& level) {
        PlayRoute(level);
        coins += Number("UILevelInfo.characterCoins");
        Run("wait 1");
        Press({"SkipResults", "NextLevel"});
    }

    void LeaveForTheMenu() {
        // No pause is offered while a level's opening view flies back to the hero.
        Run("until Character.tempCamera == none 10\n key tap Escape\n wait 0.6");
        Press({"ToMenu"});
        OpenMenu();
    }

    /// Reads the cut-scene that comes after level `number`, if one does, a tap a page, until it gives way or shows
    /// `stopAt`.
    void ReadStoryAfter(int number, const std::string& stopAt = "") {
        if (!kCutscenes.contains(number)) return;
        const std::string& cutscene = kCutscenes.at(number);
        Run("until scene == " + cutscene + " 20\n until LoadingSceneManager.loadingInProgress == false 10");
        for (int tap = 0; tap < 30 && Get("scene") == cutscene && (stopAt.empty() || !Shows(stopAt)); ++tap) {
            Run("key tap Space\n wait 0.5");
        }
    }

    /// What the results screens have counted.
    float coins = 0;
};

TEST_F(WholeCampaignTest, TheHeroesTakeTurnsFromTheOpeningToTheCredits) {
    OpenMenu();
    for (int number = 1; number <= kLevels; ++number) {
        const std::string level = LevelName(number);
        SCOPED_TRACE(level);
        const Lead& lead = kLeads[(number - 1) % std::size(kLeads)];
        Start(number, lead);
        if (number == 1) ReadStoryAfter(0);  // The map leads in by way of the opening.
        AwaitLevel(level);
        EXPECT_EQ(Get("Character.characterInfo"), lead.hero);
        Finish(level);
        if (number == kLevels) break;
        ReadStoryAfter(number);
        AwaitLevel(LevelName(number + 1));
        EXPECT_EQ(Get("Character.characterInfo"), lead.hero);
        LeaveForTheMenu();
    }

    ReadStoryAfter(kLevels, "Slides/Credits");
    ASSERT_TRUE(Shows("Slides/Credits"));
    Run("until scene == main_menu 30");
    OpenMenu();
    Press({"Story", "PickZorun"});
    for (int number = 1; number <= kLevels; ++number) {
        SCOPED_TRACE(number);
        EXPECT_TRUE(Shows(fmt::format("Level{}/Open", number)));
        EXPECT_EQ(Number(fmt::format("pref:LevelVisible_{}", number + 1)), 1);
        EXPECT_GT(Number(fmt::format("pref:levelProgressID{}", number)), 0);
    }
    EXPECT_EQ(Number("pref:coinsCollected"), coins);
}

}  // namespace
