#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "foundation/text/languages.h"

namespace game {

/// A Russian text on its way into the other languages.
struct TranslateSource {
    std::string src;
    std::array<std::string, Translations::kSlotCount> translates;
};

/// An authoring aid that asks a machine translation service. No scene of the game holds one.
class AutoTranslate : public engine::Component {
public:
    /// Is given nothing when the request failed or the answer made no sense.
    using OnAnswer = std::function<void(std::optional<std::string>)>;
    using OnBatch = std::function<void(const TranslateSource&)>;

    /// The first segment of the last answer, or what went wrong.
    std::string translatedText;

    /// One request, from Russian.
    engine::Routine Process(std::string targetLang, std::string sourceText, OnAnswer callback);
    void Exper(std::string destlang, std::string src, OnAnswer callback);
    /// Fills the slots one request after another. A slot whose request fails stays as it was.
    void GetTranslate(TranslateSource text, OnBatch callback);
    /// The whole translation in the service's answer; nothing when it holds none.
    std::optional<std::string> ReadAnswer(const std::string& body);

private:
    void OnStart() override;

    engine::Routine TranslateThis(TranslateSource text, OnBatch callback);
    std::nullopt_t Fail(const std::string& cause);
};

}  // namespace game
