/*
 * Drives the hero screen from the main menu through scripted clicks, key taps and touches, then
 * reads the result from widgets, preferences and game fields. Purchases go through an ability tile
 * to its window, where the upgrade button gives way to an offer of the shop or to a note that
 * nothing is left. Runs are set out on through the Ready button and its questions about game,
 * difficulty and bonus. Most cases share the plain fixture; one is repeated for keyboard and
 * gamepad.
 */
#include "survival/menu/hero_screen.h"

#include "engine/ui.h"
#include "foundation/settings/settings_data.h"
#include "foundation/text/ability_texts.h"
#include "survival/survival_hud.h"
#include "survival_test.h"

using namespace engine;
using namespace game;

namespace {

using HeroScreen = SurvivalTest;

TEST_F(HeroScreen, AHeroMustBeWonFirst) {
    OpenMenu();
    // The key that carries Zorun's name opens Dovan's button, so Sivi stays behind the locker
    // while Dovan can be clicked below. The 5 is a mark the menu accepts and the run refuses.
    Run("set pref:CharZorun 5");
    Click({"Modes/Survival", "FightAsSivi"});
    EXPECT_TRUE(Shows("FightAsSivi/Locker"));
    EXPECT_FALSE(Shows("SurvivalHeroPanel"));

    // The menu takes any mark for a win, and the run only the proper one.
    Click({"FightAsDovan"});
    SetOut();
    // Three seconds give a wrongly accepted run time to change the scene.
    Run("wait 3\n expect scene == main_menu");
    Click({"ToHeroes"});
    EXPECT_TRUE(Shows("SurvivalChoicePanel")) << "a refused run must not leave the screen locked";
}

TEST_F(HeroScreen, ChoosingSurvivalOpensTheScreenOfTheChosenHero) {
    OpenMenu();
    Run("set pref:CharSivi 100\n call StandartCharChoice.ChooseSivi\n call StandartCharChoice.ChooseGameType Survival");
    Run("expect SiviWaits:active == true\n expect ZorunWaits:active == false\n wait 0.4");
    // Going over to the story must keep the hero who was chosen for survival, hence the check on
    // CharChoice afterwards.
    Click({"Ready", "ToStory"});
    Run("expect MapPanel:active == true\n expect CharChoice.character == SIVI");
}

TEST_F(HeroScreen, AnUpgradeCostsItsPriceAndAnEmptyPurseOffersTheShop) {
    OpenHeroScreen();
    Run("set pref:coinsCollected 100");
    OpenAbility(AbilityType::Damage);
    EXPECT_EQ(TextOf("AbilityWindow/Window/Rank"), "Not learned");
    // The price is read from the button while it is still shown, because the purchase hides it and
    // the last check needs the figure.
    const int price = std::stoi(TextOf("BuyUpgrade/Price/Amount"));
    Click({"BuyUpgrade"});
    EXPECT_EQ(TextOf("AbilityWindow/Window/Rank"), "Level 1");
    EXPECT_EQ(TextOf("Description"), "Combo blows deal 10% more damage.");
    EXPECT_FALSE(Shows("BuyUpgrade"));

    // What is left of the 100 coins does not cover the second level, so TooDear stands in for
    // BuyUpgrade. Answering No has to leave the ability window open, or CloseAbility could not be
    // clicked.
    Click({"TooDear", "ModalNo", "CloseAbility"});
    EXPECT_EQ(TextOf("Tile1/Info/Rank"), "Lv. 1");
    // One level out of five fills the icon by 1 / 5 = 0.2.
    EXPECT_FLOAT_EQ(Number("Tile1/Icon:Image.fill"), 0.2f);
    Click({"Tile1", "TooDear", "ModalYes"});
    EXPECT_TRUE(Shows("ShopPanel"));

    // Starting the game again shows that both the level and the reduced purse were stored, not
    // just held in memory.
    Restart();
    Run("expect pref:Abl_Damage == 1");
    EXPECT_EQ(Number("pref:coinsCollected"), 100 - price);
}

TEST_F(HeroScreen, TheFifthLevelIsTheLast) {
    OpenHeroScreen();
    Buy(AbilityType::Stun, 5);
    const std::string coins = Get("pref:coinsCollected");
    // The button is gone at the last level, so the handler is called directly. The purse, noted
    // beforehand, must not change either: a sixth purchase may neither raise the level nor take
    // coins.
    Run("call UISurvivalCharacter.OnUpgrade Stun\n expect pref:Abl_Stun == 5\n expect pref:coinsCollected == " + coins);
    Run("expect Tile2/Mastered:active == true\n expect StartsoundUpgrade.maxSoundOrder == 1");
    OpenAbility(AbilityType::Stun);
    Run("expect NothingMore:active == true\n expect BuyUpgrade:active == false\n expect TooDear:active == false");
}

TEST_F(HeroScreen, EveryDescriptionQuotesItsLevelInEveryLanguage) {
    OpenHeroScreen();
    const UISurvivalCharacter& screen = *UISurvivalCharacter::survivalCharacter;
    std::vector<std::string_view> codes(LangSource::arr.begin(), LangSource::arr.end());
    // Russian is not taken from the array of codes but added by hand, so that its texts are
    // compared too.
    codes.push_back(LangSource::kRussian);
    for (const std::string_view code : codes) {
        platform::Preferences::SetString(SettingsPackage::kLanguageKey, code);
        for (const auto& offer : screen.survivalAbilityContents) {
            for (int level = 1; level < CharacterAbility::kMaxLevel; ++level) {
                // Neighbouring levels are compared, 1 with 2 up to 4 with 5. A text that leaves
                // out its figure, or repeats one, gives two equal strings and fails with the
                // language code.
                EXPECT_NE(offer.SafeGetDesc(level, *screen.Ats), offer.SafeGetDesc(level + 1, *screen.Ats)) << code;
            }
        }
    }
}

class HeroScreenByHand : public SurvivalTest, public testing::WithParamInterface<Hand> {
protected:
    void Press(std::initializer_list<std::string> buttons) {
        for (const std::string& button : buttons) PressWith(GetParam(), button);
    }

    // Button 1 of the pad and Escape are the two ways back. The pause lets the window close before
    // the next press.
    void GoBack() { Run(GetParam() == Hand::Gamepad ? "pad tap 1\n wait 0.4" : "key tap Escape\n wait 0.4"); }
};

TEST_P(HeroScreenByHand, BuysAnUpgradeStartsARunAndLeavesItWhenLost) {
    OpenMenu();
    Run("set pref:coinsCollected 5000");
    Press({"Modes/Survival", "FightAsZorun", "Tile9", "BuyUpgrade"});
    GoBack();
    Run("expect pref:Abl_Zorun_Dragon == 1");
    Press({"Ready"});
    // One step back closes just the question of which game to play; the hero screen beneath it has
    // to stay, since Ready is pressed again next.
    GoBack();
    Run("expect WhichGame:active == false\n expect SurvivalHeroPanel:active == true");
    Press({"Ready", "ToArena", "HardRun"});
    EXPECT_FALSE(Shows("Bonuses")) << "a desktop shows no video";
    Press({"BeginRun"});
    AwaitSetUp();
    Run("expect Survival.currentDifficult == HARD\n expect Overlay/Bonus:active == false");

    Run("call Character.SetHealth 0\n wait 0.4");
    Press({"LeaveRun"});
    Run("until scene == main_menu 10");
}

INSTANTIATE_TEST_SUITE_P(Survival, HeroScreenByHand, testing::Values(Hand::Keyboard, Hand::Gamepad));

TEST_F(HeroScreen, APhonesVideoEarnsTheBonus) {
    // The device is chosen before the menu opens, so that the bonus offer, which a desktop does
    // not show, is there to be tapped.
    options.device.kind = platform::DeviceKind::Phone;
    OpenMenu();
    for (const std::string button :
         {"Modes/Survival", "FightAsZorun", "Ready", "ToArena", "EasyRun", "ProtectionBonus"}) {
        Run("touch tap " + button + "\n wait 0.4");
    }
    AwaitSetUp();
    Run("expect CharacterAbility.survivalBuff == Protection\n expect Overlay/Bonus:active == true");
    EXPECT_THAT(UISurvival::survival->buffIcon->picture.Name(), testing::EndsWith("Protection"));
}

}  // namespace
