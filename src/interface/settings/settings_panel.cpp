/*
 * Runs the settings menu and gives the desktop window its stored size. Opening the panel copies
 * the settings record into the controls; edits and resolution picks then live only in the panel
 * until `SaveAll` writes them back. Leaving compares the controls with the record and asks the
 * player if they differ. Resolutions are passed around as indices of `resolutions`, and
 * `ValidResolution` checks an index before it is used on the list. At start
 * `ScreenResolutionManager` applies the record through the same helpers.
 */
#include "interface/settings/settings_panel.h"

#include <limits>

#include "engine/render/screen.h"
#include "engine/ui.h"
#include "foundation/text/fixed_texts.h"
#include "interface/menus/menu_layout.h"
#include "interface/menus/menu_panels.h"
#include "interface/menus/modal_window.h"
#include "platform/device.h"

namespace game {
using namespace engine;
using platform::Device;

// An entry replaces the best so far only if it is no farther off in width and no farther off in
// height. For a 1920x1080 display, 1280x720 is off by 640 and 360, then 1920x1080 by 0 and 0, so
// the latter wins and 2560x1440 after it is passed over. An empty list gives 0, which is no valid
// index.
int ClosestResolution(std::span<const CustomResolution> resolutions, Vec2 display) {
    constexpr float kFar = std::numeric_limits<float>::max();
    Vec2 best{kFar, kFar};
    int closest = 0;
    for (int index = 0; index < std::ssize(resolutions); ++index) {
        const Vec2 off{std::abs(static_cast<float>(resolutions[index].width) - display.x),
                       std::abs(static_cast<float>(resolutions[index].height) - display.y)};
        // Being worse in one dimension is enough to lose: after 1920x1200, off by 0 and 120, an
        // entry of 1680x1050, off by 240 and 30, is skipped. Equal distances pass, so the later of
        // two equals is taken.
        if (off.x > best.x || off.y > best.y) continue;
        best = off;
        closest = index;
    }
    return closest;
}

void UIResolutionButton::SetResolution() {
    UIMenuSettings::ChooseResolution(resolutionID);
}

void UIMenuSettings::Validate() const {
    if (resolutions.empty()) throw ContentError("resolutions needs at least one entry");
}

void UIMenuSettings::OnCreate() {
    menuSettings = this;
    for (int index = 0; index < std::ssize(resolutions); ++index) {
        const Ref<UIResolutionButton> button = resolutionPreff.CreateUnder(resolutionList);
        button->Owner().name = button->text->text = resolutions[index].Name();
        // The button hands this index back through `ChooseResolution`, so it has to be the entry's
        // place in `resolutions`.
        button->resolutionID = index;
    }
}

// Opening the panel lands on the settings page and drops any edits left unsaved.
void UIMenuSettings::OnEnable() {
    HideResolutions();
    LoadSettings();
}

void UIMenuSettings::LoadSettings() {
    const SettingsData data = SettingsPackage::Load();
    fullscreenToggle->SetOn(data.fullscreen);
    musicVolumeSlider->SetValue(data.musicVolume);
    volVolumeSlider->SetValue(data.volVolume);
    ShowResolution(data.resolutionID);
}

// Static, so that a list button needs no reference to the panel. It changes only what the panel
// shows; the screen and the record wait for `SaveAll`.
void UIMenuSettings::ChooseResolution(int ID) {
    if (!menuSettings) return;
    menuSettings->HideResolutions();
    menuSettings->ShowResolution(ID);
}

void UIMenuSettings::ShowPage(bool ofResolutions) {
    settingsPanel->SetActive(!ofResolutions);
    resolutionPanel->SetActive(ofResolutions);
}

void UIMenuSettings::ShowResolution(int ID) {
    // Keeps the checked index, not the one passed in, so the lookup below stays within the list.
    resolutionID = ValidResolution(ID);
    currentResolution->text = resolutions.at(resolutionID).Name();
}

int UIMenuSettings::ValidResolution(int ID) const {
    return ID >= 0 && ID < std::ssize(resolutions) ? ID : ClosestResolution(resolutions, Screen::DisplaySize());
}

void UIMenuSettings::SaveSettings() {
    UIModalWindow::AskYesOrNo(srcTag::saving, srcTag::SaveParams, [panel = Ref(this)](bool save) {
        // Refusing to save leads to the second question. Refusing that one too leaves the panel
        // open with its edits intact.
        if (!save) return panel->CancelSettings();
        panel->SaveAll();
        UITotalMenuManager::OpenMenu(kMainPanel);
    });
}

void UIMenuSettings::CancelSettings() {
    UIModalWindow::AskYesOrNo(srcTag::Cancel, srcTag::CancelDesc, [panel = Ref(this)](bool discard) {
        if (!discard) return;
        panel->LoadSettings();
        UITotalMenuManager::OpenMenu(kMainPanel);
    });
}

void UIMenuSettings::Leave() {
    HasChanges() ? SaveSettings() : UITotalMenuManager::OpenMenu(kMainPanel);
}

// The stored index goes through `ValidResolution` as it did when shown. If 9 is stored, the list
// has 5 entries and the panel fell back to 2, both sides are 2 and no change is reported.
bool UIMenuSettings::HasChanges() const {
    const SettingsData stored = SettingsPackage::Load();
    return stored.fullscreen != fullscreenToggle->IsOn() || stored.musicVolume != musicVolumeSlider->Value() ||
           stored.volVolume != volVolumeSlider->Value() || ValidResolution(stored.resolutionID) != resolutionID;
}

void UIMenuSettings::SaveAll() {
    // Starts from the stored record so that settings without a control on this panel keep their
    // values.
    SettingsData data = SettingsPackage::Load();
    data.fullscreen = fullscreenToggle->IsOn();
    data.volVolume = volVolumeSlider->Value();
    data.musicVolume = musicVolumeSlider->Value();
    data.resolutionID = resolutionID;
    SettingsPackage::Save(data);
    if (Device::IsDesktop()) ApplyToScreen(data);
}

void UIMenuSettings::ApplyToScreen(const SettingsData& data) const {
    // Takes the index unchecked, and `at` throws if it is out of range, so callers pass one that
    // has been through `ValidResolution` or `ClosestResolution`.
    const CustomResolution& size = resolutions.at(data.resolutionID);
    Screen::SetResolution(size.width, size.height, data.fullscreen);
}

void ScreenResolutionManager::LoadAndApply() {
    // The exchange runs first, so the flag is set on a phone as well and later calls stop here.
    if (std::exchange(isLoaded, true) || !Device::IsDesktop()) return;
    const Vec2 display = Screen::DisplaySize();
    Log::Info("Display Resolution: {}x{}", display.x, display.y);

    // Has to be asked before the load below.
    const bool isFirstLaunch = SettingsPackage::IsFirstLaunch();
    SettingsData data = SettingsPackage::Load();
    // The list is read from the panel's template, so no settings panel needs to have been created
    // yet. The chosen index is saved below, and later runs then start from it.
    data.resolutionID = isFirstLaunch ? ClosestResolution(menuSettings->resolutions, display)
                                      : menuSettings->ValidResolution(data.resolutionID);
    menuSettings->ApplyToScreen(data);
    SettingsPackage::Save(data);
}

DESCRIBE(CustomResolution, FIELDS(width, height));
DESCRIBE(UIResolutionButton, FIELDS(text, resolutionID), METHODS(SetResolution));
DESCRIBE(UIMenuSettings,
         FIELDS(fullscreenToggle, musicVolumeSlider, volVolumeSlider, currentResolution, resolutions, resolutionPreff,
                resolutionList, settingsPanel, resolutionPanel),
         STATE(resolutionID), STATICS(menuSettings),
         METHODS(ChooseResolution, LoadSettings, ShowResolutions, HideResolutions, SaveSettings, CancelSettings, Leave,
                 SaveAll));
DESCRIBE(ScreenResolutionManager, ORDER(-200), FIELDS(menuSettings), METHODS(LoadAndApply), STATICS(isLoaded));

}  // namespace game
