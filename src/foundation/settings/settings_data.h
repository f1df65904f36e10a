#pragma once

#include <string>

namespace game {

/// The player's settings. Nobody keeps a copy: load one whenever a value is needed.
struct SettingsData {
    bool fullscreen = false;
    int resolutionID = 0;
    float musicVolume = 1;
    /// The volume of sound effects.
    float volVolume = 1;
    /// The older two-language switch: 0 is English and anything else Russian.
    int lang = 0;
    /// The language code that texts are looked up by; empty until a language has been chosen.
    std::string StrLang = "ru";
};

/// Reads and writes the settings in the preference store.
class SettingsPackage {
public:
    /// The entry behind `SettingsData::StrLang`, which the language menu also writes directly.
    static constexpr const char* kLanguageKey = "strgameLang";

    /// Until the first load of an installation.
    static bool IsFirstLaunch();
    /// The first load of an installation stores the defaults. Every load saves the store.
    static SettingsData Load();
    static void Save(const SettingsData& data);
};

}  // namespace game
