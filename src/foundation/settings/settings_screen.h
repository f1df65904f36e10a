#pragma once

#include "engine/core/component.h"
#include "foundation/settings/settings_data.h"

namespace engine {
class Slider;
}

namespace game {

/// The settings screen. While a scene has one, the mixer follows its sliders.
class SettingManager : public engine::Component {
public:
    static inline engine::Ref<SettingManager> settings;

    engine::Ref<engine::Slider> musicVolumeSlider;
    engine::Ref<engine::Slider> volVolumeSlider;

    static bool IsStarted() { return static_cast<bool>(settings); }
    /// From this screen, or else from the level's panel.
    static float GetMusicVolume();
    static float GetSoundVolume();

private:
    void OnCreate() override { settings = this; }
};

/// The settings panel inside a level.
class MenuSettings : public engine::Component {
public:
    static inline engine::Ref<MenuSettings> settings;

    /// The music slider.
    engine::Ref<engine::Slider> volSlider;
    SettingsData settingsData;

    static bool IsStarted() { return static_cast<bool>(settings); }
    static float GetMusicVolume();
    static float GetSoundVolume();

private:
    void OnCreate() override { settings = this; }
    void OnStart() override { settingsData = SettingsPackage::Load(); }
};

}  // namespace game
