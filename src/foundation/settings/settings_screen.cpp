#include "foundation/settings/settings_screen.h"

#include "engine/core.h"
#include "engine/ui/controls.h"

namespace game {
using namespace engine;

namespace {

float ValueOf(Ref<Slider> slider) {
    return slider ? slider->Value() : 0;
}

}  // namespace

float SettingManager::GetMusicVolume() {
    return settings ? ValueOf(settings->musicVolumeSlider) : MenuSettings::GetMusicVolume();
}

float SettingManager::GetSoundVolume() {
    return settings ? ValueOf(settings->volVolumeSlider) : MenuSettings::GetSoundVolume();
}

float MenuSettings::GetMusicVolume() {
    return settings ? ValueOf(settings->volSlider) : 0;
}

float MenuSettings::GetSoundVolume() {
    return settings ? settings->settingsData.volVolume : 0;
}

DESCRIBE(SettingManager, FIELDS(musicVolumeSlider, volVolumeSlider), STATICS(settings));
DESCRIBE(MenuSettings, FIELDS(volSlider), STATICS(settings));

}  // namespace game
