#pragma once

#include <string>

#include "engine/core/component.h"
#include "foundation/text/languages.h"

namespace engine {
class Text;
}

namespace game {

/// Keeps a text widget in the player's language: `UILanguageHandler: {text: menu.play}`.
class UILanguageHandler : public engine::Component {
public:
    /// The widget on this object, unless another is named.
    engine::Ref<engine::Text> textFrame;
    /// Only holds its text, for others to read.
    bool isContainer = false;

    Translations translates;
    /// The English text.
    std::string endText;
    std::string rusText;

    engine::Phrase TextKey() const { return translates.Source(); }
    /// Fills every language from one key, and shows it if the holder is running.
    void SetTextKey(const engine::Phrase& phrase);

    /// The text in the player's language.
    std::string getTranslate() const;
    /// A holder that finds no widget removes itself.
    void RefreshText();
    void LateRefresh() { RefreshText(); }

private:
    void OnEnable() override { RefreshText(); }
    void OnStart() override;
};

}  // namespace game
