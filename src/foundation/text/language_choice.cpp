/*
 * Stores the player's language and pushes it to the widgets that show it. The choice has two
 * forms, a language code and a number for the two-language switch, with a setter for each; both
 * setters end in Refresh, which reads the settings back. A flag changes in two steps:
 * setVisualLang picks the new picture and plays "Down", then ChangeSprite puts it in place and
 * plays "Rise".
 */
#include "foundation/text/language_choice.h"

#include <algorithm>
#include <cctype>

#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/ui.h"
#include "foundation/settings/settings_screen.h"
#include "foundation/text/language_handler.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace game {
using namespace engine;
using platform::Preferences;

namespace {

/// The languages that the first two letters of their name would not find, or would take for another.
constexpr std::pair<std::string_view, std::string_view> kIrregularCodes[] = {
    {"Spanish", "es"},    {"German", "de"},     {"Chinese", "zh"}, {"ChineseSimplified", "zh"},
    {"Portuguese", "pt"}, {"Indonesian", "id"}, {"Bengali", "bn"}, {"ChineseTraditional", "zh"},
    {"Estonian", "et"},   {"Unknown", "en"},
};

void ShowStoredFlag() {
    if (const auto flag = FindFirst<TovinFlagsSystem>()) flag->setVisualLang(SettingsPackage::Load().StrLang);
}

void RefreshTexts() {
    for (const Ref<UILanguageHandler>& holder : FindAll<UILanguageHandler>()) holder->RefreshText();
}

}  // namespace

// The whole name is looked up first, case included. Other names are cut to two letters and
// lowered: "French" gives "fr", while "Spanish" would give "sp" without its entry. An empty name
// gives an empty code.
std::string LanguagePicker::CodeOf(std::string_view language) {
    for (const auto& [name, code] : kIrregularCodes) {
        if (name == language) return std::string(code);
    }
    std::string code(language.substr(0, 2));
    // The parameter is unsigned because std::tolower is undefined for negative values other than
    // EOF.
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return code;
}

void LanguagePicker::OnStart() {
    // The mark keeps later starts from overwriting a language that the player has picked since.
    if (Preferences::GetInt(LangKey) == 1) return;
    Preferences::SetInt(LangKey, 1);
    Log::Info("Язык системы:{}", platform::Device::Language());

    SettingsData record = SettingsPackage::Load();
    record.StrLang = CodeOf(platform::Device::Language());
    // Some screens know only the two-language switch, and would otherwise greet a Russian player in English.
    record.lang = record.StrLang == LangSource::kRussian ? 1 : 0;
    SettingsPackage::Save(record);
}

void UILanguageManager::SetGameLang(const std::string& code) {
    if (manager) manager->SetLang(code);
}

void UILanguageManager::SetLang(const std::string& code) {
    SettingManager::SetLangKey(code);
    SettingsData record = SettingsPackage::Load();
    record.StrLang = code;
    SettingsPackage::Save(record);
    // This has to follow the save, since the flag and the texts take the language from the stored
    // record.
    Refresh();
}

void UILanguageManager::SetGameLang(int id) {
    if (manager) manager->SetLang(id);
}

void UILanguageManager::SetLang(int id) {
    SettingManager::SetLangID(id);
    lang = id;
    Refresh();
}

void UILanguageManager::Refresh() {
    ShowStoredFlag();
    RefreshTexts();
}

void UILanguageManager::OnEnable() {
    ShowStoredFlag();
}

void UILanguageManager::OnStart() {
    ShowStoredFlag();
}

void UILanguageQuestion::ReturnAnswer(int ID) {
    // std::ssize keeps the comparison signed. Against the unsigned size(), -1 would become a huge
    // number and Russian would be refused.
    if (ID < kRussianAnswer || ID >= std::ssize(LangSource::arr)) return Log::Warning("There is no language {}", ID);
    const bool russian = ID == kRussianAnswer;
    UILanguageManager::SetGameLang(std::string(russian ? LangSource::kRussian : LangSource::arr[ID]));
    // The switch knows two languages, so every answer but Russian sets it to English: answer 3
    // stores "es" and 0.
    UILanguageManager::SetGameLang(russian ? 1 : 0);
    questionDeck->SetActive(false);
}

void TovinFlagsSystem::OnStart() {
    if (Test) {
        flagObj->Get<Image>()->color = kBlack;
    } else if (text) {
        text->Owner().Destroy();
    }
    setVisualLang(SettingsPackage::Load().StrLang);
}

void TovinFlagsSystem::setVisualLang(const std::string& lang) {
    for (const Flag& entry : flags) {
        // The code is searched for inside langKey, so "pt" matches an entry written "es pt". An
        // empty code is found in every key, which leaves the last flag as the winner.
        if (entry.langKey.find(lang) == std::string::npos) continue;
        newSprite = entry.flagObject;
        newText = entry.textForTest;
        flagObj->Play("Down");
    }
}

// Uses what setVisualLang left in newSprite and newText, so it has to run after it; LangKostyl
// calls it from the animation.
void TovinFlagsSystem::ChangeSprite() {
    if (Test) {
        text->text = newText;
    } else {
        flagObj->Get<Image>()->picture = newSprite;
        if (flag) flag->picture = newSprite;
    }
    flagObj->Play("Rise");
}

void TovinFlagsSystem::Open() {
    if (LanguageMenu) LanguageMenu->SetActive(true);
}

// One object is switched on and neither is switched off, so the other has to be inactive already.
// The switch is read once, and later changes do not reach this component.
void SwitcherLangwichObject::OnStart() {
    (SettingsPackage::Load().lang != 0 ? Rus : Eng)->SetActive(true);
}

DESCRIBE(LanguagePicker, FIELDS(LangKey));
DESCRIBE(UILanguageManager, STATE(lang), METHODS(Refresh), STATICS(manager));
DESCRIBE(UILanguageQuestion, FIELDS(questionDeck), METHODS(ReturnAnswer));
DESCRIBE(TovinFlagsSystem::Flag, FIELDS(flagObject, textForTest, langKey));
DESCRIBE(TovinFlagsSystem, FIELDS(Test, LanguageMenu, flagObj, text, flag, flags),
         METHODS(setVisualLang, ChangeSprite, Open));
DESCRIBE(LangKostyl, FIELDS(flagsSystem), METHODS(UpdateFlag));
DESCRIBE(SwitcherLangwichObject, FIELDS(Eng, Rus));

}  // namespace game
