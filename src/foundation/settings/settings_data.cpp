/*
 * Maps the settings record to separate entries of the preference store and back. Load uses a
 * launch mark to choose between storing the defaults and reading what is there, then sets the mark
 * and saves the store. Save writes the fields but not the mark, so only Load ends the first
 * launch.
 */
#include "foundation/settings/settings_data.h"

#include "platform/preferences.h"

namespace game {
using platform::Preferences;

namespace {

constexpr std::string_view kFirstLaunchKey = "firstLoad";
constexpr std::string_view kFullscreenKey = "fullscreen";
constexpr std::string_view kResolutionKey = "resolutionID";
constexpr std::string_view kMusicVolumeKey = "musicVolume";
constexpr std::string_view kEffectsVolumeKey = "volVolume";
constexpr std::string_view kTwoLanguageKey = "gameLang";
constexpr int kLaunchedBefore = 100;

// The volumes and the other fields come from the initialisers in the struct. The language is read
// before Save overwrites its entry, so an early choice survives.
SettingsData StoreDefaults() {
    // The language picker may have run first.
    const SettingsData data{.fullscreen = true, .StrLang = Preferences::GetString(SettingsPackage::kLanguageKey)};
    SettingsPackage::Save(data);
    return data;
}

SettingsData ReadStored() {
    return {
        .fullscreen = Preferences::GetInt(kFullscreenKey) > 0,
        .resolutionID = Preferences::GetInt(kResolutionKey),
        .musicVolume = Preferences::GetFloat(kMusicVolumeKey),
        .volVolume = Preferences::GetFloat(kEffectsVolumeKey),
        .lang = Preferences::GetInt(kTwoLanguageKey),
        .StrLang = Preferences::GetString(SettingsPackage::kLanguageKey),
    };
}

}  // namespace

bool SettingsPackage::IsFirstLaunch() {
    return Preferences::GetInt(kFirstLaunchKey) <= 0;
}

SettingsData SettingsPackage::Load() {
    // The mark must be read before it is set below, or the defaults would never be stored.
    const SettingsData data = IsFirstLaunch() ? StoreDefaults() : ReadStored();
    Preferences::SetInt(kFirstLaunchKey, kLaunchedBefore);
    Preferences::Save();
    return data;
}

void SettingsPackage::Save(const SettingsData& data) {
    Preferences::SetInt(kFullscreenKey, data.fullscreen ? 1 : 0);
    Preferences::SetFloat(kMusicVolumeKey, data.musicVolume);
    Preferences::SetFloat(kEffectsVolumeKey, data.volVolume);
    Preferences::SetInt(kTwoLanguageKey, data.lang);
    Preferences::SetString(kLanguageKey, data.StrLang);
    Preferences::SetInt(kResolutionKey, data.resolutionID);
    Preferences::Save();
}

}  // namespace game
