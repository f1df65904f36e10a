/*
 * Walks the main menu as a player would and checks where each step leads. A table of routes is run
 * with mouse, touch, keyboard and gamepad; the remaining tests click through one subject each,
 * such as choosing a level, the map, the credits or the shop. What the menu has stored is read
 * back from preferences, and several tests set those first to create a player with progress or
 * money. Some go on into a level, or restart the game, to show that a choice or a purchase carries
 * over.
 */
#include "engine/audio/audio.h"
#include "engine/ui.h"
#include "interface/menus/level_map.h"
#include "interface/shop/shop.h"
#include "platform/device.h"
#include "support/menu_test.h"

using namespace engine;
using namespace game;
using testing::Contains;

namespace {

constexpr int kYardScene = 31;

/// The way to a panel, and the button that leads back from it to `backTo`.
struct Route {
    // Pressed in order from the main panel. A slash leads from an object to one below it, which
    // tells apart buttons that share a short name.
    std::vector<std::string> buttons;
    std::string panel;
    // Pressed only with mouse or touch; the keyboard and the gamepad go back with their own key or
    // button.
    std::string back;
    std::string backTo = "MainPanel";
    /// A phone has no window to size.
    bool desktopOnly = false;
};

const Route kRoutes[] = {
    {{"Story"}, "HeroPanel", "Menu/Return"},
    {{"Story", "PickSivi"}, "MapPanel", "MapPanel/Back", "HeroPanel"},
    {{"Story", "PickSivi", "Level1/Open"}, "LevelWindow", "LevelWindow/Window/Close", "MapPanel"},
    {{"Buttons/Shop"}, "ShopPanel", "Menu/Return"},
    {{"Buttons/Shop", "EnergyRow", "Details/More"}, "Tale", "Tale/Window/Close", "ShopPanel"},
    {{"Tools/Settings"}, "SettingsPanel", "Options/Back"},
    {{"Tools/Settings", "Resolution"}, "Resolutions", "Resolutions/Back", "Options", true},
    {{"Tools/Controls"}, "ControlsPanel", "Menu/Return"},
    {{"Tools/Controls", "Rebind"}, "BindingsPanel", "BindingsPanel/Back", "ControlsPanel"},
    {{"Tools/Language"}, "LanguageMenu", "LanguageMenu/Window/Close"},
    {{"Tools/Credits"}, "CreditsPanel", "Menu/Return"},
    {{"Modes/Survival"}, "SurvivalChoicePanel", "Menu/Return"},
    {{"Modes/Survival", "FightAsZorun"}, "SurvivalHeroPanel", "ToHeroes", "SurvivalChoicePanel"},
    {{"Extras/Leaderboards"}, "LeaderboardPanel", "Menu/Return"},
    {{"Extras/Achievements"}, "AchievementsPanel", "Menu/Return"},
};

class MenuRouteTest : public MenuTest, public testing::WithParamInterface<Hand> {
protected:
    void Press(const std::string& button) { PressWith(GetParam(), button); }

    // Escape and pad button 1 act on whatever is open, so the same routes also prove that they
    // close just the topmost panel.
    void GoBack(const std::string& button) {
        if (GetParam() == Hand::Mouse || GetParam() == Hand::Touch) return Press(button);
        Run(GetParam() == Hand::Gamepad ? "pad tap 1" : "key tap Escape");
    }
};

}  // namespace

TEST_P(MenuRouteTest, EveryPanelIsReachedAndLeftByOneStep) {
    // The kind of device has to be set before the menu opens, because the menu is built for it.
    if (GetParam() == Hand::Touch) options.device.kind = platform::DeviceKind::Phone;
    OpenMenu();
    for (const Route& route : kRoutes) {
        if (route.desktopOnly && GetParam() == Hand::Touch) continue;
        SCOPED_TRACE(route.panel);
        // Each route starts from the main panel again, whatever the one before it left open. The
        // wait lets the panels settle before the first press.
        Run("call UITotalMenuManager.BackToMenu\n wait 0.4");
        for (const std::string& button : route.buttons) Press(button);
        // A panel that never opened makes the checks of the way back meaningless, so the run for
        // this hand ends here.
        ASSERT_TRUE(Shows(route.panel));
        GoBack(route.back);
        EXPECT_FALSE(Shows(route.panel));
        EXPECT_TRUE(Shows(route.backTo));
        // A step back too many would reach the main panel and raise the question about leaving the
        // game.
        EXPECT_FALSE(Shows("Modal"));
    }
}

TEST_P(MenuRouteTest, TheTutorialStartsFromItsOfferAndLaterFromTheControlsPage) {
    if (GetParam() == Hand::Touch) options.device.kind = platform::DeviceKind::Phone;
    OpenMenu();
    Press("TutorialOffer/Accept");
    Run("until scene == tutorial 10");

    // Preferences outlive the restart. The offer was answered, so it must not return, and the
    // controls page is then the way to the tutorial.
    Restart();
    OpenMenu();
    EXPECT_FALSE(Shows("TutorialOffer"));
    Press("Tools/Controls");
    Press("Actions/Tutorial");
    Run("until scene == tutorial 10");
}

INSTANTIATE_TEST_SUITE_P(ByHand, MenuRouteTest,
                         testing::Values(Hand::Mouse, Hand::Touch, Hand::Keyboard, Hand::Gamepad));

TEST_F(MenuTest, TheChosenHeroStartsTheChosenLevelUnderItsTitle) {
    OpenMenu();
    // Level 3 has to be marked as reached before its button can be pressed.
    Run("set pref:LevelVisible_3 1");
    Click({"Story", "PickSivi", "Level3/Open"});
    EXPECT_EQ(TextOf("LevelWindow/Window/Header/Label"), "3. The Old Gate");
    // The list counts from zero, so level 3 is entry 2. Only its scene is exchanged for the yard;
    // the title and the question still speak of level 3.
    FindFirst<UIMapDraw>()->levels[2].levelID = kYardScene;

    Click({"Difficulties/Easy"});
    EXPECT_EQ(TextOf("Modal/Window/Question"), "Play level 3?");
    Click({"ModalNo"});
    // Answering no must not leave a load under way.
    Run("expect LoadingSceneManager.loadingInProgress == false");

    Click({"Level3/Open", "Difficulties/Hard", "ModalYes"});
    // The title is still up 3.8 s after it was first seen and gone 0.4 s later, so it lasts about
    // four seconds. Opening level 4 at the end stores its mark, which is how the map learns that
    // it has been reached.
    Run(R"(until scene == yard 10
           until Intro/Intro:active == true 1
           expect Character.characterInfo == SIVI
           expect CharHandler.currentDif == HARD
           wait 3.8
           expect Intro/Intro:active == true
           wait 0.4
           expect Intro/Intro:active == false
           set OpenLevelMap.openLevelID 4
           call OpenLevelMap.OpenLevel
           expect pref:LevelVisible_4 == 1)");
}

TEST_F(MenuTest, ANewPlayerReachesTheFirstLevelThroughTheOpening) {
    OpenMenu();
    Click({"Story", "PickSivi", "Level1/Open", "Difficulties/Easy", "ModalYes"});
    // Holding the key for about a second skips the opening, which takes control away before the
    // first level loads. The hero picked in the menu has to survive the scene in between.
    Run(R"(until scene == cutscene_opening 10
           wait 1
           key down Space
           until UICinematic.canControl == false 1.2
           key up Space
           until scene == level_01 10
           until Character.count == 1 2
           expect Character.characterInfo == SIVI)");
}

TEST_F(MenuTest, TheMapShowsWhatHasBeenReachedAndOpensThere) {
    OpenMenu();
    // Level 15 becomes the last open one although 21 is marked too. Level 14 has no mark of its
    // own and is open because it comes before 15.
    Run(R"(set pref:LevelVisible_15 1
           set pref:LevelVisible_21 1
           set pref:levelProgressID1 82.5
           set pref:levelProgressID2 83.5)");
    Click({"Story", "PickZorun"});

    EXPECT_EQ(Get("pref:lastOpenLevel"), "15");
    EXPECT_TRUE(Shows("Level14/Open"));
    EXPECT_FALSE(Shows("Level16/Open"));
    // Halves round to the even neighbour: 82.5 shows as 82% and 83.5 as 84%.
    EXPECT_EQ(TextOf("Level1/Open/Progress"), "82%");
    EXPECT_EQ(TextOf("Level2/Open/Progress"), "84%");
    EXPECT_EQ(TextOf("Level3/Open/Progress"), "0%");
    const Vec2 cursor = Widgets::ScreenAreaOf(*FindByName("Cursor"))->Center();
    EXPECT_NEAR(cursor.x, Widgets::ScreenAreaOf(*FindByName("Level15"))->Center().x, 1);

    Click({"Level15/Open"});
    // chooseLevel counts from zero, so level 15 is 14.
    EXPECT_EQ(Get("UIMapDraw.chooseLevel"), "14");
}

// The round buttons' captions stand on one line clear of the bottom edge, and none runs into its neighbour.
TEST_F(MenuTest, TheRoundButtonsCaptionsShareALineAndKeepApart) {
    constexpr float kGap = 12;
    const std::vector<std::pair<std::string, std::vector<std::string>>> rows = {
        {"Extras", {"Achievements", "Leaderboards"}}, {"Tools", {"Settings", "Controls", "Language", "Credits"}}};
    OpenMenu();
    for (const char* language : {"en", "ru", "de", "hi"}) {
        SCOPED_TRACE(language);
        // The menu is loaded again after the change, so the captions measured are the ones built
        // for this language.
        Run(fmt::format("set pref:strgameLang {}\n scene main_menu\n wait 0.5", language));
        // The first caption sets the line for both groups; it is taken anew for each language.
        const float line = Widgets::ScreenAreaOf(*FindByName("Extras")->FindChild("Achievements/Caption"))->min.y;
        EXPECT_GE(line, 16) << "pixels from the bottom edge";
        for (const auto& [group, buttons] : rows) {
            // Starting at 0 holds the first caption of a group 12 pixels clear of the screen's
            // left edge as well.
            float end = 0;
            for (const std::string& button : buttons) {
                SCOPED_TRACE(button);
                const Ref<GameObject> caption = FindByName(group)->FindChild(button + "/Caption");
                const Rect area = *Widgets::ScreenAreaOf(*caption);
                EXPECT_NEAR(area.min.y, line, 0.5);
                // A caption too long for its box shrinks to the box.
                const float half = std::min(caption->Get<Text>()->Measure().x, area.max.x - area.min.x) / 2;
                EXPECT_GE(area.Center().x - half, end + kGap);
                end = area.Center().x + half;
            }
        }
    }
}

TEST_F(MenuTest, EscapeAsksBeforeLeavingAndTakesTheQuestionBack) {
    OpenMenu();
    // The second Escape answers the question with no; it must not confirm it.
    Run("key tap Escape\n wait 0.4\n expect Modal:active == true\n key tap Escape\n expect Modal:active == false");
    EXPECT_FALSE(platform::Device::IsQuitting());
}

TEST_F(MenuTest, TheTutorialOfferStaysAwayOnceDeclinedAndTheLogoShowsOnceARun) {
    Run("until scene == main_menu 10\n expect Curtain:active == true\n wait 1");
    Click({"Decline"});
    EXPECT_FALSE(Shows("TutorialOffer"));
    // Scene 1 is the main menu. The check comes 0.05 s after its return, when a logo shown again
    // would still be covering it.
    Run("scene yard\n call LoadingSceneManager.LoadScene 1\n until scene == main_menu 10\n wait 0.05");
    EXPECT_FALSE(Shows("Curtain"));
    EXPECT_FALSE(Shows("TutorialOffer"));
    EXPECT_EQ(Get("pref:TutorialDisabled"), "10");
}

/// Each link of the credits opens its own project's page, so the buttons and the lists of addresses cannot drift apart.
TEST_F(MenuTest, TheCreditsLinksOpenTheirOwnPagesAndTheFontsFoldBackAway) {
    using Links = std::vector<std::pair<std::string, std::string>>;
    const Links libraries = {{"SDL", "libsdl.org"}, {"Box2D", "box2d"},     {"Cairo", "cairo"},
                             {"Pango", "pango"},    {"Librsvg", "librsvg"}, {"OpenAL", "openal"},
                             {"SQLite", "sqlite"},  {"TimGM6mb", "gpl-2.0"}};
    const Links fonts = {{"DejaVu", "dejavu"}, {"Lohit", "openfontlicense"}, {"WenQuanYi", "FontException"}};
    const auto follow = [&](const Links& links) {
        // Held by reference, so its size grows with each click. One click must add exactly one
        // link.
        const auto& opened = platform::Device::OpenedLinks();
        for (const auto& [button, page] : links) {
            const size_t before = opened.size();
            Click({button});
            ASSERT_EQ(opened.size(), before + 1) << button;
            EXPECT_TRUE(opened.back().starts_with("https://")) << opened.back();
            EXPECT_THAT(opened.back(), testing::HasSubstr(page)) << button;
        }
    };
    OpenMenu();
    Click({"Tools/Credits"});
    follow(libraries);
    // The font links can be clicked only after unfolding, which also hides the button that unfolds
    // them.
    Click({"Folded"});
    EXPECT_FALSE(Shows("Folded"));
    follow(fonts);
    Click({"Fold"});
    EXPECT_TRUE(Shows("Folded"));
    EXPECT_FALSE(Shows("FontLinks"));
}

TEST_F(MenuTest, TheShopSellsWithinThePurseAndTheLimit) {
    OpenMenu();
    Click({"Buttons/Shop", "CupcakeRow"});
    // The cupcake is the last item of the shop. Its price and limit are read from there, so the
    // cases below hold for other values too.
    const ShopManager::ShopItem& cupcake = ShopManager::shopManager->shopObjects.back();
    const int price = cupcake.coast;
    const int limit = cupcake.maxCount;

    // The coins arrive while the panel is open.
    const struct {
        int coins, owned, coinsAfter, ownedAfter;
    } kCases[] = {
        {price - 1, 0, price - 1, 0}, {price, 0, 0, 1}, {price, limit, price, limit}, {price + 7, limit - 1, 7, limit}};
    for (const auto& sale : kCases) {
        Run(fmt::format("set pref:coinsCollected {}\n set pref:Item_SiviCupcake {}", sale.coins, sale.owned));
        Click({"Details/Buy"});
        EXPECT_EQ(Number("pref:coinsCollected"), sale.coinsAfter);
        EXPECT_EQ(Number("pref:Item_SiviCupcake"), sale.ownedAfter);
    }
    // The captions must agree with the last case, 7 coins and a full stock, without the panel
    // being opened again.
    EXPECT_EQ(TextOf("Purse/Amount"), "7");
    EXPECT_EQ(TextOf("Details/Count"), std::to_string(limit));
    EXPECT_THAT(SystemOf<Audio>().TakeStarted(), Contains("purchase"));
    EXPECT_GT(Number("ShopPanel:AudioSource.volume"), 0.5f);
}

TEST_F(MenuTest, APotionFromTheShopHealsInALevel) {
    OpenMenu();
    Run("set pref:coinsCollected 500");
    Click({"Buttons/Shop", "HealthRow", "Details/Buy"});
    // The potion is kept in the preferences, so it is still there in the new run.
    Restart();
    // Health is lowered to 20 to leave room for healing, and Tab opens the bag.
    Run("scene yard\n wait 1.5\n set Character.health 20\n key tap Tab\n wait 1");
    Click({"HealthCard", "CloseBag"});
    // Healing is awaited after the bag is closed, and the potion has to be used up by it.
    Run("until Character.health > 20 3\n expect pref:Item_Health == 0");
}
