/*
 * Picks the text for a language code: Russian and English from strings that the caller passes in,
 * other languages from their slot in the translations. English is the fallback at two points, for
 * a code without a slot and for a slot whose phrase has no text.
 */
#include "foundation/text/languages.h"

#include <algorithm>

#include "engine/core.h"
#include "foundation/settings/settings_data.h"

namespace game {
using namespace engine;

const std::string& Translations::operator[](std::size_t slot) const {
    // A rewritten text wins even when it is empty; the English fallback covers the phrase's own
    // texts alone.
    if (const auto found = rewritten.find(slot); found != rewritten.end()) return found->second;
    const std::string& text = phrase.In(LangSource::arr.at(slot));
    return text.empty() ? phrase.In(LangSource::kEnglish) : text;
}

std::optional<std::size_t> LangSource::SlotOf(std::string_view code) {
    const auto found = std::ranges::find(arr, code);
    if (found == arr.end()) return std::nullopt;
    return found - arr.begin();
}

std::string LangSource::getTranslate(std::string_view currLang, const std::string& rus, const std::string& eng,
                                     const Translations& translates) {
    if (currLang == kRussian) return rus;
    if (currLang == kEnglish) return eng;
    return translates[SlotOf(currLang).value_or(0)];
}

std::string TovinSystem::GetTranslate(const Translations& translates, const std::string& rus, const std::string& eng) {
    std::string code = SettingsPackage::Load().StrLang;
    // Without this an empty code would end in slot 0 and come out in English, as it does in
    // Translate.
    if (code.empty()) code = LangSource::kRussian;
    Log::Info("{}", code);
    return LangSource::getTranslate(code, rus, eng, translates);
}

std::string Translate(const Phrase& phrase) {
    return LangSource::getTranslate(SettingsPackage::Load().StrLang, phrase.In(LangSource::kRussian),
                                    phrase.In(LangSource::kEnglish), Translations(phrase));
}

}  // namespace game
