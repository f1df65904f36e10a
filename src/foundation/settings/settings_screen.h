#pragma once

#include <string>

#include "engine/core/component.h"
#include "foundation/settings/settings_data.h"

namespace engine {
class AudioSource;
class Button;
class Slider;
class Toggle;
}  // namespace engine

namespace game {

/// The settings screen. While a scene has one, the mixer follows its sliders. Every widget is optional.
class SettingManager : public engine::Component {
public:
    static inline engine::Ref<SettingManager> settings;

    engine::Ref<engine::Toggle> fullscreenToggle;
    engine::Ref<engine::Slider> musicVolumeSlider;
    engine::Ref<engine::Slider> volVolumeSlider;
    engine::Ref<engine::Button> applyButton;
    engine::Ref<engine::AudioSource> musicSource;
    /// The scene's main source, which a sound switch turns off and on.
    engine::Ref<engine::AudioSource> AllSoundSource;

    SettingsData settingsData;

    static bool IsStarted() { return static_cast<bool>(settings); }
    // These turn to this screen, or else to the level's panel.
    static int GetLangID();
    static float GetMusicVolume();
    static float GetSoundVolume();
    static void SetLangID(int ID);
    // These need this screen.
    static std::string GetLangKey();
    static void SetLangKey(const std::string& value);

    void LoadSettings();
    void SaveSettings();
    /// Both also store what the widgets show.
    void SetLangIDForData(int ID);
    void SetLangKeyForData(const std::string& value);
    int GetLangIDFromData() const { return settingsData.lang; }
    std::string GetLangKeyFromData() const { return settingsData.StrLang; }
    float GetMusicSliderVolume() const;
    float GetSoundSliderVolume() const;

    /// Switches the display at once, and stores nothing.
    void OnFullscreenToggle();
    /// Lets `musicSource` sound as loud as the effects will.
    void OnMusicVolumezChange();
    void OnApplyButtonClick() { SaveSettings(); }

private:
    void OnCreate() override;
    void OnStart() override;

    void SaveWidgetsOver(const SettingsData& record);
    void LogLanguage() const;
};

/// The settings panel inside a level, with the music's slider alone.
class MenuSettings : public engine::Component {
public:
    static inline engine::Ref<MenuSettings> settings;

    engine::Ref<engine::Slider> volSlider;
    SettingsData settingsData;

    static bool IsStarted() { return static_cast<bool>(settings); }
    static int GetLangID();
    static float GetMusicVolume();
    static float GetSoundVolume();
    static void SetLangID(int ID);

    void SetLangIDForData(int ID);
    int GetLangIDFromData() const { return SettingsPackage::Load().lang; }
    float volume() const;
    float GetMusicSliderVolume() const { return volume(); }
    float GetSoundSliderVolume() const { return settingsData.volVolume; }

    void OnChangeSlider();
    void ApplyMusicVolume() { SaveSettings(); }
    void SaveSettings();

private:
    void OnCreate() override { settings = this; }
    void OnStart() override;
};

}  // namespace game
