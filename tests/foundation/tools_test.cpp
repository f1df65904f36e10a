/*
 * Drives the developer key combinations and the translation tool of a game opened at its menu.
 * Scripts type letters with set pauses, and the saved preferences show whether a combination was
 * taken. The translation tests run an HTTP server on the loopback and put its address into
 * settings.yaml before OpenMenu, then run frames until the callback has delivered.
 */
#include "foundation/foundation_test.h"
#include "foundation/tools/auto_translate.h"
#include "support/loopback_server.h"

namespace game {
namespace {

using namespace engine;
using platform::Preferences;
using DeveloperToolsTest = FoundationTest;

// No settings are written here, so typing each letter of the alphabet has no combination to
// complete.
TEST_F(DeveloperToolsTest, AsShippedNoTypingTouchesTheProgress) {
    OpenMenu();
    Preferences::SetInt("coinsCollected", 7);
    Run("type abcdefghijklmnopqrstuvwxyz\n wait 0.1\n expect pref:coinsCollected == 7");
    EXPECT_FALSE(Preferences::Has("LevelVisible_21"));
}

TEST_F(DeveloperToolsTest, CombinationsFromTheSettingsWorkWhenTypedBriskly) {
    WriteDataFile("settings.yaml", "developer: {comboToClean: qw, comboToOpen: OP}");
    OpenMenu();
    Run("type o\n wait 0.6\n type p\n wait 0.6");
    EXPECT_FALSE(Preferences::Has("LevelVisible_21"));

    // A repeated first letter does not spoil the combination: o, o, p still ends in the wanted
    // pair. The pauses are 0.1 seconds, where the 0.6 above were too long.
    Run("type o\n wait 0.1\n type o\n wait 0.1\n type p\n wait 0.1");
    Run("expect pref:LevelVisible_21 == 1\n expect pref:lastOpenLevel == 21\n expect pref:CharSivi == 100");

    Run("type q\n wait 0.1\n type w\n wait 0.1");
    EXPECT_FALSE(Preferences::Has("CharSivi"));
}

TEST_F(DeveloperToolsTest, ATranslationBatchFillsItsSlotsAndPassesOverBadAnswers) {
    const auto server = LoopbackServer::Http([](const std::string& path) -> std::string {
        const std::size_t code = path.find("tl=") + 3;
        const std::string language = path.substr(code, 2);
        // Comparing the whole path pins the encoding too: the space and the ampersand must arrive
        // as %20 and %26.
        if (path != "/translate_a/single?client=gtx&sl=ru&tl=" + language + "&dt=t&q=a%20%26%20b") return "[]";
        if (language == "de") return "<html>";
        if (language == "hi") return "[[[7]]]";
        // Two pieces, whose first strings are joined: "in " and "fr" give "in fr", while x and y
        // are passed over.
        return R"([[["in ", "x"], [")" + language + R"(", "y"]], null])";
    });
    WriteDataFile("settings.yaml", "translation: {address: '" + server.Url() + "'}");
    OpenMenu();
    const Ref<AutoTranslate> tool = Spawn("AutoTranslate: {}")->Get<AutoTranslate>();

    TranslateSource text{.src = "a & b"};
    // The old text shows which slots were left alone: German gets no JSON, and Hindi a number in
    // place of text.
    text.translates.fill("old");
    std::vector<TranslateSource> results;
    tool->GetTranslate(text, [&](const TranslateSource& result) { results.push_back(result); });
    while (results.empty()) RunFrames();  // Each request has a time limit of its own.

    EXPECT_THAT(results[0].translates, testing::ElementsAre("in en", "in fr", "in vi", "in es", "in it", "old", "old",
                                                            "in zh", "in ko", "in ar", "in id", "in pt", "in bn"));
    EXPECT_EQ(tool->translatedText, "in ");
}

TEST_F(DeveloperToolsTest, AnErrorIsNeverTakenForATranslation) {
    // The body has the shape of a good answer, so only the status 429 can give it away.
    const auto server = LoopbackServer::Http([](const std::string&) { return R"([[["Too many requests"]]])"; }, 429);
    WriteDataFile("settings.yaml", "translation: {address: '" + server.Url() + "'}");
    OpenMenu();

    std::vector<std::optional<std::string>> answers;
    Spawn("AutoTranslate: {}")->Get<AutoTranslate>()->Exper("fr", "a", [&](auto answer) { answers.push_back(answer); });
    while (answers.empty()) RunFrames();

    EXPECT_EQ(answers[0], std::nullopt);
    EXPECT_TRUE(Logged("Translation failed"));
}

}  // namespace
}  // namespace game
