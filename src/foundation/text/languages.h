#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/content/phrase.h"

namespace game {

/// A text's thirteen translations, in the order of `LangSource::arr`.
///
/// A level makes hundreds of these and the player reads one language, so a slot is looked up only when it is read,
/// and the other languages' files are never opened.
class Translations {
public:
    static constexpr std::size_t kSlotCount = 13;

    Translations() = default;
    explicit Translations(engine::Phrase phrase) : phrase(std::move(phrase)) {}

    /// English stands in for a language that lacks the text.
    const std::string& operator[](std::size_t slot) const;
    /// Changes this copy alone.
    void Set(std::size_t slot, std::string text) { rewritten[slot] = std::move(text); }

    const engine::Phrase& Source() const { return phrase; }

private:
    engine::Phrase phrase;
    std::map<std::size_t, std::string> rewritten;
};

/// The languages of the game and the rule that picks a text.
class LangSource {
public:
    static constexpr std::string_view kRussian = "ru";
    static constexpr std::string_view kEnglish = "en";
    /// The language code of each slot. Russian has none.
    static constexpr std::array<std::string_view, Translations::kSlotCount> arr{
        kEnglish, "fr", "vi", "es", "it", "de", "hi", "zh", "ko", "ar", "id", "pt", "bn"};

    static std::optional<std::size_t> SlotOf(std::string_view code);
    /// Russian and English have texts of their own; a code outside the table takes slot 0.
    static std::string getTranslate(std::string_view currLang, const std::string& rus, const std::string& eng,
                                    const Translations& translates);
};

/// The look-up in the player's language.
class TovinSystem {
public:
    /// Gives Russian while no language has been chosen.
    static std::string GetTranslate(const Translations& translates, const std::string& rus, const std::string& eng);
};

/// A text key in the player's language, for code that needs no holder.
std::string Translate(const engine::Phrase& phrase);

/// Puts values where a translated text says "{0}", "{1}" and so on.
template <class... Values>
std::string FillIn(std::string_view text, const Values&... values) {
    return fmt::format(fmt::runtime(text), values...);
}

}  // namespace game
