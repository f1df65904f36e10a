/*
 * Fills a holder from one text key and writes the text for the stored language into its widget.
 * This happens on enabling, on start, shortly after that, and when the key changes while the
 * holder runs. The settings are read anew each time, so a holder never keeps a language of its
 * own.
 */
#include "foundation/text/language_handler.h"

#include "engine/core.h"
#include "engine/ui/text.h"
#include "foundation/settings/settings_data.h"

namespace game {
using namespace engine;

namespace {

/// Long enough for the scene's language picker to have run.
constexpr float kLateRefreshDelay = 0.01f;

}  // namespace

void UILanguageHandler::SetTextKey(const Phrase& phrase) {
    translates = Translations(phrase);
    endText = phrase.In(LangSource::kEnglish);
    rusText = phrase.In(LangSource::kRussian);
    // A key set earlier is not lost, because OnStart shows the text.
    if (IsRunning()) RefreshText();
}

std::string UILanguageHandler::getTranslate() const {
    return LangSource::getTranslate(SettingsPackage::Load().StrLang, rusText, endText, translates);
}

void UILanguageHandler::RefreshText() {
    if (isContainer) return;
    if (!textFrame) textFrame = Get<Text>();
    if (!textFrame) return RemoveComponent();
    textFrame->text = getTranslate();
}

void UILanguageHandler::OnStart() {
    if (isContainer) return;
    RefreshText();
    CallAfter("LateRefresh", kLateRefreshDelay);
}

DESCRIBE(UILanguageHandler, PROPERTY(text, TextKey, SetTextKey), FIELDS(textFrame, isContainer),
         STATE(endText, rusText), METHODS(RefreshText, LateRefresh, getTranslate));

}  // namespace game
