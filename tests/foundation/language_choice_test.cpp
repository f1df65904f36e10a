/*
 * Checks how a language name becomes a short code and how the menu settles on a language. The
 * device's language applies first, and a click on a language button then stores the player's
 * choice, which outlasts a restart.
 */
#include "foundation/text/language_choice.h"

#include "support/menu_test.h"

using namespace game;

TEST(LanguagePicker, FindsTheCodeOfEachLanguage) {
    // Both Chinese variants share one code, and the name Unknown falls back to en.
    const std::pair<const char*, const char*> kCases[] = {
        {"Russian", "ru"},    {"German", "de"},  {"Spanish", "es"},  {"Portuguese", "pt"},
        {"Indonesian", "id"}, {"Bengali", "bn"}, {"Hindi", "hi"},    {"ChineseTraditional", "zh"},
        {"Estonian", "et"},   {"Unknown", "en"}, {"Japanese", "ja"}, {"ChineseSimplified", "zh"},
    };
    for (const auto& [language, code] : kCases) EXPECT_EQ(LanguagePicker::CodeOf(language), code) << language;
}

TEST_F(MenuTest, TheDevicesLanguageHoldsUntilThePlayerChooses) {
    // The device has to be described before OpenMenu starts the game.
    options.device.language = "Russian";
    OpenMenu();
    EXPECT_EQ(TextOf("Story/Label"), "История");
    EXPECT_EQ(Get("pref:gameLang"), "1");

    Click({"Tools/Language", "English"});
    EXPECT_EQ(TextOf("Story/Label"), "Story");
    EXPECT_FALSE(Shows("LanguageMenu"));
    Restart();
    OpenMenu();
    // The device options still say Russian, so en here shows that the stored choice outranks them.
    EXPECT_EQ(Get("pref:strgameLang"), "en");
}

TEST_F(MenuTest, EachLanguageButtonStoresItsCodeAndShowsItsFlag) {
    const std::pair<std::string, std::string> kButtons[] = {
        {"Russian", "ru"}, {"German", "de"},     {"French", "fr"},     {"Spanish", "es"},    {"Italian", "it"},
        {"Hindi", "hi"},   {"Portuguese", "pt"}, {"Vietnamese", "vi"}, {"Indonesian", "id"}, {"Bengali", "bn"},
        {"Arabic", "ar"},  {"Chinese", "zh"},    {"Korean", "ko"},     {"English", "en"},
    };
    OpenMenu();
    for (const auto& [button, code] : kButtons) {
        Click({"Tools/Language", button});
        EXPECT_EQ(Get("pref:strgameLang"), code);
        // The number tells Russian from the rest, so de and fr both store 0 and differ in the text
        // code alone.
        EXPECT_EQ(Get("pref:gameLang"), code == "ru" ? "1" : "0");
        EXPECT_EQ(Get("Tools/Language/Icon:Image.picture"), "flags/" + code);
    }
}
