#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/picture.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

/// Takes over the device's language, once for each installation.
class LanguagePicker : public engine::Component {
public:
    /// The preference that says it has been done.
    std::string LangKey = "Tovin'sLangKeyForVorel";

    /// The code for a language's English name. It may be one that the game has no texts for.
    static std::string CodeOf(std::string_view language);

private:
    void OnStart() override;
};

/// Stores the player's choice of language, and puts it on screen at once.
class UILanguageManager : public engine::Component {
public:
    static inline engine::Ref<UILanguageManager> manager;

    /// What the two-language switch was last set to from here.
    int lang = 0;

    // By language code.
    static void SetGameLang(const std::string& code);
    void SetLang(const std::string& code);
    // By the two-language switch: 0 is English and 1 Russian.
    static void SetGameLang(int id);
    void SetLang(int id);

    void Refresh();

private:
    void OnCreate() override { manager = this; }
    void OnEnable() override;
    void OnStart() override;
};

/// The language menu.
class UILanguageQuestion : public engine::Component {
public:
    static constexpr int kRussianAnswer = -1;

    engine::Ref<engine::GameObject> questionDeck;

    /// Russian, or a slot of `LangSource::arr`.
    void ReturnAnswer(int ID);
};

/// The flag of the chosen language, which ducks away and comes back changed.
class TovinFlagsSystem : public engine::Component {
public:
    struct Flag {
        engine::Picture flagObject;
        std::string textForTest;
        /// One language code or several.
        std::string langKey;
    };

    /// Shows the language in letters instead.
    bool Test = false;
    engine::Ref<engine::GameObject> LanguageMenu;
    /// Its object also has the flag's image.
    engine::Ref<engine::Animator> flagObj;
    engine::Ref<engine::Text> text;
    /// A second place where the flag shows.
    engine::Ref<engine::Image> flag;
    std::vector<Flag> flags;

    /// Of the flags that name the code, the last wins.
    void setVisualLang(const std::string& lang);
    void ChangeSprite();
    void Open();

private:
    void OnStart() override;

    engine::Picture newSprite;
    std::string newText;
};

/// Passes the flag's animation event on to its widget.
class LangKostyl : public engine::Component {
public:
    engine::Ref<TovinFlagsSystem> flagsSystem;

    void UpdateFlag() { flagsSystem->ChangeSprite(); }
};

/// Shows the Russian or the English variant of something, by the two-language switch.
class SwitcherLangwichObject : public engine::Component {
public:
    engine::Ref<engine::GameObject> Eng;
    engine::Ref<engine::GameObject> Rus;

private:
    void OnStart() override;
};

}  // namespace game
