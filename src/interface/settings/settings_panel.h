#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core.h"
#include "foundation/settings/settings_data.h"

namespace engine {
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace game {

struct CustomResolution {
    int width = 0;
    int height = 0;

    std::string Name() const { return fmt::format("{}x{}", width, height); }
};

/// The index of the last entry that is, in both width and height, at least as near the display as all that were
/// taken before it.
int ClosestResolution(std::span<const CustomResolution> resolutions, engine::Vec2 display);

/// One entry of the list of resolutions.
class UIResolutionButton : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    int resolutionID = 0;

    void SetResolution();
};

/// The main menu's settings. Nothing is stored until the player has agreed to save.
class UIMenuSettings : public engine::Component {
public:
    static inline engine::Ref<UIMenuSettings> menuSettings;

    engine::Ref<engine::Toggle> fullscreenToggle;
    engine::Ref<engine::Slider> musicVolumeSlider;
    engine::Ref<engine::Slider> volVolumeSlider;
    engine::Ref<engine::Text> currentResolution;
    /// The settings record holds an index of this list.
    std::vector<CustomResolution> resolutions;
    engine::TemplateOf<UIResolutionButton> resolutionPreff;
    engine::Ref<engine::GameObject> resolutionList;
    /// The two pages.
    engine::Ref<engine::GameObject> settingsPanel;
    engine::Ref<engine::GameObject> resolutionPanel;

    int resolutionID = 0;

    static void ChooseResolution(int ID);

    void LoadSettings();
    void ShowResolutions() { ShowPage(true); }
    void HideResolutions() { ShowPage(false); }
    // Both ask first.
    void SaveSettings();
    void CancelSettings();
    /// Goes back to the main panel, by way of the save question if anything was changed.
    void Leave();
    void SaveAll();

    /// The index itself if the list has it, or else the entry closest to the display.
    int ValidResolution(int ID) const;
    void ApplyToScreen(const SettingsData& data) const;
    /// Every stored index falls back to an entry of the list, so the list must have one.
    void Validate() const override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void ShowPage(bool ofResolutions);
    void ShowResolution(int ID);
    bool HasChanges() const;
};

/// Gives the desktop's window its stored size and mode, once a run. It is created first of all, since any load of
/// the settings record ends the first launch that it looks for.
class ScreenResolutionManager : public engine::Component {
public:
    static inline bool isLoaded = false;

    /// Has the list of resolutions.
    engine::TemplateOf<UIMenuSettings> menuSettings;

    void LoadAndApply();

private:
    void OnCreate() override { LoadAndApply(); }
};

}  // namespace game
