#pragma once

#include <string>

#include "foundation/text/languages.h"

// Records that carry one text in every language. Content writes each as a bare text key.

namespace game {

/// A text for the yes-or-no window.
struct ModalSource {
    Translations translates;
    std::string rus;
    std::string eng;

    static ModalSource Of(const engine::Phrase& phrase);
    static ModalSource FromContent(const engine::Node& node) { return Of(engine::Phrase::FromContent(node)); }

    /// In the language of that code.
    std::string In(std::string_view code) const { return LangSource::getTranslate(code, rus, eng, translates); }
    /// In the player's language.
    std::string ToString() const;
    /// A copy whose texts can be changed freely.
    ModalSource Clone() const { return *this; }
    /// Adds the same ending in every language.
    void Append(const std::string& ending);
};

/// A text for anything else: a title, a line of dialogue, a rating.
struct StringToString {
    std::string engVar;
    std::string rusVar;
    Translations translates;

    static StringToString Of(const engine::Phrase& phrase);
    static StringToString FromContent(const engine::Node& node) { return Of(engine::Phrase::FromContent(node)); }

    /// In the player's language.
    std::string getString() const { return TovinSystem::GetTranslate(translates, rusVar, engVar); }
};

}  // namespace game
