/*
 * Builds the text records from one phrase, and adds endings to the separate Russian and English
 * strings and to the slots together.
 */
#include "foundation/text/translated_text.h"

#include "foundation/settings/settings_data.h"

namespace game {
using namespace engine;

ModalSource ModalSource::Of(const Phrase& phrase) {
    return {Translations(phrase), phrase.In(LangSource::kRussian), phrase.In(LangSource::kEnglish)};
}

std::string ModalSource::ToString() const {
    return In(SettingsPackage::Load().StrLang);
}

void ModalSource::Append(const std::string& ending) {
    rus += ending;
    eng += ending;
    // The fallback reads English from the phrase, not from the rewritten slot 0, so a language
    // without a text gets the ending once.
    for (std::size_t slot = 0; slot < Translations::kSlotCount; ++slot) translates.Set(slot, translates[slot] + ending);
}

StringToString StringToString::Of(const Phrase& phrase) {
    return {phrase.In(LangSource::kEnglish), phrase.In(LangSource::kRussian), Translations(phrase)};
}

}  // namespace game
