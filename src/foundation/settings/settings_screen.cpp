/*
 * Connects the widgets of two components, a full settings screen and a smaller panel, with the
 * stored record. The static getters for the language number and the volumes ask the screen if
 * there is one, otherwise the panel, and answer 0 when neither exists. Saving rereads the stored
 * record and lays the widget values over it, so entries changed elsewhere in the meantime are
 * kept. Each component registers itself on creation, before its widgets are filled at start.
 */
#include "foundation/settings/settings_screen.h"

#include "engine/audio/audio_source.h"
#include "engine/core.h"
#include "engine/render/screen.h"
#include "engine/ui/controls.h"
#include "foundation/sound/mixer.h"
#include "foundation/text/language_choice.h"
#include "platform/preferences.h"

namespace game {
using namespace engine;
using platform::Preferences;

namespace {

// A missing slider reads as 0, and the saving methods test for the slider first so that this 0 is
// not stored.
float ValueOf(Ref<Slider> slider) {
    return slider ? slider->Value() : 0;
}

void RefreshLanguage() {
    if (UILanguageManager::manager) UILanguageManager::manager->Refresh();
}

}  // namespace

int SettingManager::GetLangID() {
    return settings ? settings->GetLangIDFromData() : MenuSettings::GetLangID();
}

float SettingManager::GetMusicVolume() {
    return settings ? settings->GetMusicSliderVolume() : MenuSettings::GetMusicVolume();
}

float SettingManager::GetSoundVolume() {
    return settings ? settings->GetSoundSliderVolume() : MenuSettings::GetSoundVolume();
}

void SettingManager::SetLangID(int ID) {
    settings ? settings->SetLangIDForData(ID) : MenuSettings::SetLangID(ID);
}

std::string SettingManager::GetLangKey() {
    return settings ? settings->GetLangKeyFromData() : "";
}

// Without the screen only the log line results; there is no fallback to the panel as there is for
// the language number.
void SettingManager::SetLangKey(const std::string& value) {
    if (!settings) return Log::Info("Экран настроек не задан");
    if (const auto flag = FindFirst<TovinFlagsSystem>()) flag->setVisualLang(value);
    settings->SetLangKeyForData(value);
}

void SettingManager::OnCreate() {
    settings = this;
    Log::Info("СИНГЛТОН ВРОДЕ РАБОТАЕТ");
}

void SettingManager::OnStart() {
    LoadSettings();
    // Attached after the stored values are set, so filling the toggle at start does not run this
    // listener.
    if (fullscreenToggle) fullscreenToggle->onChange.Add(*this, [this] { OnFullscreenToggle(); });
    if (applyButton) applyButton->onClick.Add(*this, [this] { SaveSettings(); });
    RefreshLanguage();
}

void SettingManager::LoadSettings() {
    // A copy, since a widget that saves on every change rewrites the record while the next is still to be set.
    const SettingsData stored = settingsData = SettingsPackage::Load();
    if (fullscreenToggle) fullscreenToggle->SetOn(stored.fullscreen);
    if (musicVolumeSlider) musicVolumeSlider->SetValue(stored.musicVolume);
    if (volVolumeSlider) volVolumeSlider->SetValue(stored.volVolume);
}

void SettingManager::SaveSettings() {
    SaveWidgetsOver(SettingsPackage::Load());
}

// A widget the scene lacks leaves the record's value alone: with no music slider, a stored 0.7 is
// saved as 0.7 again.
void SettingManager::SaveWidgetsOver(const SettingsData& record) {
    settingsData = record;
    if (fullscreenToggle) settingsData.fullscreen = fullscreenToggle->IsOn();
    if (volVolumeSlider) settingsData.volVolume = volVolumeSlider->Value();
    if (musicVolumeSlider) settingsData.musicVolume = musicVolumeSlider->Value();
    SettingsPackage::Save(settingsData);
}

// SaveWidgetsOver also takes the record into `settingsData`, where GetLangIDFromData finds the new
// number.
void SettingManager::SetLangIDForData(int ID) {
    SettingsData record = SettingsPackage::Load();
    record.lang = ID;
    SaveWidgetsOver(record);
}

void SettingManager::SetLangKeyForData(const std::string& value) {
    // Written first, because SaveSettings rereads the store; in the other order `settingsData`
    // would still hold the old key. The log lines show the copy and the store before and after.
    Preferences::SetString(SettingsPackage::kLanguageKey, value);
    LogLanguage();
    SaveSettings();
    LogLanguage();
}

void SettingManager::LogLanguage() const {
    Log::Info("{} {}", settingsData.StrLang, Preferences::GetString(SettingsPackage::kLanguageKey));
}

float SettingManager::GetMusicSliderVolume() const {
    return ValueOf(musicVolumeSlider);
}

float SettingManager::GetSoundSliderVolume() const {
    return ValueOf(volVolumeSlider);
}

void SettingManager::OnFullscreenToggle() {
    settingsData.fullscreen = fullscreenToggle->IsOn();
    Screen::SetFullScreen(settingsData.fullscreen);
}

void SettingManager::OnMusicVolumezChange() {
    if (musicSource && volVolumeSlider) musicSource->volume = settingsData.volVolume = volVolumeSlider->Value();
}

int MenuSettings::GetLangID() {
    return settings ? settings->GetLangIDFromData() : 0;
}

float MenuSettings::GetMusicVolume() {
    return settings ? settings->GetMusicSliderVolume() : 0;
}

float MenuSettings::GetSoundVolume() {
    return settings ? settings->GetSoundSliderVolume() : 0;
}

void MenuSettings::SetLangID(int ID) {
    if (settings) settings->SetLangIDForData(ID);
}

void MenuSettings::OnStart() {
    settingsData = SettingsPackage::Load();
    if (volSlider) {
        // Attached before the value is set, so a change raised by SetValue reaches the mixer too.
        volSlider->onChange.Add(*this, [this] { OnChangeSlider(); });
        volSlider->SetValue(settingsData.musicVolume);
    }
    RefreshLanguage();
}

// Leaves the slider and `settingsData` alone, which is enough since this component's
// GetLangIDFromData reads the store each time.
void MenuSettings::SetLangIDForData(int ID) {
    SettingsData record = SettingsPackage::Load();
    record.lang = ID;
    SettingsPackage::Save(record);
}

float MenuSettings::volume() const {
    return ValueOf(volSlider);
}

void MenuSettings::OnChangeSlider() {
    if (TotalSound::sound) TotalSound::sound->_volumeMusic = volume();
}

// The effects volume, language and fullscreen choice pass through as stored, since this panel only
// has a slider for the music.
void MenuSettings::SaveSettings() {
    settingsData = SettingsPackage::Load();
    if (volSlider) settingsData.musicVolume = volume();
    SettingsPackage::Save(settingsData);
}

DESCRIBE(SettingManager,
         FIELDS(fullscreenToggle, musicVolumeSlider, volVolumeSlider, applyButton, musicSource, AllSoundSource),
         STATE(GetLangID, GetLangKey, GetMusicVolume, GetSoundVolume), STATICS(settings),
         METHODS(SetLangID, SetLangKey, LoadSettings, SaveSettings, OnFullscreenToggle, OnMusicVolumezChange,
                 OnApplyButtonClick));
DESCRIBE(MenuSettings, FIELDS(volSlider), METHODS(OnChangeSlider, ApplyMusicVolume, SaveSettings), STATICS(settings));

}  // namespace game
