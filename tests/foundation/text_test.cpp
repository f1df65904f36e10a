/*
 * Checks that the different holders of translated text agree on the language, which they read from
 * one stored preference. Speak writes that preference and tells nobody, so a label changes when it
 * is next shown. The remaining tests cover a holder without a widget, copies of table entries and
 * the completeness of the fixed texts.
 */
#include "engine/ui/text.h"

#include "foundation/foundation_test.h"
#include "foundation/text/fixed_texts.h"
#include "foundation/text/language_handler.h"

namespace game {
namespace {

using namespace engine;

class TranslatedTextTest : public FoundationTest {
protected:
    void SetUp() override { OpenMenu(); }
    static void Speak(const std::string& code) { platform::Preferences::SetString("strgameLang", code); }

    const Phrase yes{"fixed.yes"};
};

TEST_F(TranslatedTextTest, EveryHolderPicksByTheStoredLanguage) {
    // German gets a text for yes, but French gets one for no, so French has to fall back to the
    // English Yes. Japanese, with nothing added here, does the same.
    Library::Current().Add("text", "de", "fixed.yes: Ja");
    Library::Current().Add("text", "fr", "fixed.no: Non");
    const auto holder = Spawn("UILanguageHandler: {text: fixed.yes, isContainer: true}")->Get<UILanguageHandler>();

    const std::pair<const char*, const char*> cases[] = {
        {"ru", "Да"}, {"en", "Yes"}, {"de", "Ja"}, {"fr", "Yes"}, {"ja", "Yes"}};
    for (const auto& [code, expected] : cases) {
        SCOPED_TRACE(code);
        Speak(code);
        // Four ways to reach the same phrase must give the same answer for each language.
        EXPECT_EQ(holder->getTranslate(), expected);
        EXPECT_EQ(StringToString::Of(yes).getString(), expected);
        EXPECT_EQ(FixedText(srcTag::yes).ToString(), expected);
        EXPECT_EQ(Translate(yes), expected);
    }

    Speak("");
    EXPECT_EQ(holder->getTranslate(), "Yes");
    EXPECT_EQ(StringToString::Of(yes).getString(), "Да");
}

TEST_F(TranslatedTextTest, ALabelCatchesUpWithTheLanguageWhenItIsShownAgain) {
    Speak("en");
    const Ref<GameObject> button = Spawn("{extends: text_button, UILanguageHandler: {text: fixed.yes}}");
    const Ref<Text> label = button->GetInChildren<Text>();
    EXPECT_EQ(label->text, "Yes");

    Speak("ru");
    // Hiding and showing the button is what makes the label read the new language.
    button->SetActive(false);
    button->SetActive(true);
    EXPECT_EQ(label->text, "Да");
}

TEST_F(TranslatedTextTest, AHolderWithoutAWidgetRemovesItself) {
    // This object has no text widget and, unlike the holder in the first test, is not marked as a
    // container.
    const Ref<GameObject> object = Spawn("UILanguageHandler: {text: fixed.yes}");
    RunFrames();
    // The component is gone after a frame, while the object that carried it remains.
    EXPECT_FALSE(object->Get<UILanguageHandler>());
}

TEST_F(TranslatedTextTest, ChangingACopyLeavesTheTableAlone) {
    // Clone separates the copy from the shared table, so the appended mark must not show up in
    // later lookups.
    ModalSource copy = FixedText(srcTag::yes).toModalSource().Clone();
    copy.Append("?");
    EXPECT_EQ(copy.In("ru"), "Да?");
    // Append has to reach each language of the copy, not just the one in use.
    EXPECT_THAT(copy.In("bn"), testing::EndsWith("?"));
    EXPECT_THAT(FixedText(srcTag::yes).In("bn"), testing::Not(testing::EndsWith("?")));
}

TEST_F(TranslatedTextTest, TheTableHasATextForEveryTag) {
    // The tags are taken from the enumeration itself, so a tag added later without an English text
    // fails here under its own name.
    for (const auto& tag : TypeOf<srcTag>().enumerators) {
        EXPECT_NE(FixedText(static_cast<srcTag>(tag.value)).eng, "") << tag.name;
    }
}

}  // namespace
}  // namespace game
