/*
 * Changes settings through the menu's widgets and checks where they arrive: on the screen, in the
 * sound, and in the stored preferences. In the settings panel a change takes effect at once but is
 * stored only by Save, while the pause window and the music-only panel store theirs without it.
 * Restart separates the two, since a value that was never stored does not come back.
 */
#include "interface/settings/settings_panel.h"

#include "engine/content/library.h"
#include "engine/render/screen.h"
#include "engine/ui.h"
#include "interface/menus/menu_widgets.h"
#include "support/menu_test.h"

using namespace engine;
using namespace game;

TEST(ClosestResolution, TakesTheLastThatIsNoFurtherInEitherDirection) {
    const CustomResolution list[] = {{1280, 720}, {1920, 1080}, {1920, 1200}, {1920, 1080}};
    // The third entry ties in width but is 120 further in height, so index 1 stays.
    EXPECT_EQ(ClosestResolution(std::span(list).first(3), {1920, 1080}), 1);
    // The same size again at index 3 is no further away, and a tie goes to the later entry.
    EXPECT_EQ(ClosestResolution(list, {1920, 1080}), 3);
    EXPECT_EQ(ClosestResolution(list, {800, 600}), 0);
}

TEST_F(MenuTest, SavedSettingsReachTheScreenAndTheNextRun) {
    OpenMenu();
    EXPECT_TRUE(Screen::IsFullScreen());
    Click({"Tools/Settings"});
    EXPECT_EQ(TextOf("Resolution/Label"), "1280x720") << "the first start takes the display's size";

    // A click on a slider sets it to about half, which is where the 0.5 below comes from.
    Click({"MusicVolume/Slider", "FullScreen", "Resolution", "1600x900"});
    EXPECT_FALSE(Screen::IsFullScreen());
    EXPECT_NEAR(Number("TotalSound._volumeMusic"), 0.5f, 0.02f);
    // The new volume is already heard, but the preference keeps its old 1 until Save is confirmed.
    EXPECT_EQ(Number("pref:musicVolume"), 1);

    Click({"Answers/Save", "ModalYes"});
    EXPECT_TRUE(Shows("MainPanel"));
    EXPECT_EQ(Screen::RequestedMode().width, 1600);

    Restart();
    OpenMenu();
    EXPECT_EQ(Screen::RequestedMode().height, 900);
    EXPECT_FALSE(Screen::IsFullScreen());
    EXPECT_NEAR(Number("SettingManager.GetMusicVolume"), 0.5f, 0.01f);
}

TEST_F(MenuTest, ChangesAreKeptUntilSavedOrDiscarded) {
    OpenMenu();
    // Leaving with unsaved changes asks first; after both refusals the panel is still open and the
    // lowered volume still applies.
    Click({"Tools/Settings", "EffectsVolume/Slider", "FullScreen", "Options/Back", "ModalNo", "ModalNo"});
    EXPECT_TRUE(Shows("SettingsPanel"));
    EXPECT_LT(Number("SettingManager.GetSoundVolume"), 1);

    Click({"Answers/Cancel", "ModalYes"});
    EXPECT_TRUE(Shows("MainPanel"));
    EXPECT_TRUE(Screen::IsFullScreen());
    EXPECT_EQ(Number("SettingManager.GetSoundVolume"), 1);
    // The preference was 1 throughout, so discarding restores the volume from it.
    EXPECT_EQ(Number("pref:volVolume"), 1);
}

TEST_F(MenuTest, AStoredResolutionOutsideTheListGivesTheClosest) {
    OpenMenu();
    Run("set pref:resolutionID 99");
    Click({"Tools/Settings"});
    EXPECT_EQ(TextOf("Resolution/Label"), "1280x720");
    Restart();
    OpenMenu();
    EXPECT_EQ(Screen::RequestedMode().width, 1280);
}

TEST_F(MenuTest, ThePauseWindowShowsBothVolumesAndStoresThemAsTheyMove) {
    OpenMenu();
    // Two different volumes would reveal a swap, and both are exact in binary, so they can be
    // compared with EXPECT_EQ.
    Run("set pref:musicVolume 0.25\n set pref:volVolume 0.75\n scene yard\n wait 1.5");
    EXPECT_EQ(Number("pref:volVolume"), 0.75f);
    EXPECT_EQ(Number("SettingManager.GetSoundVolume"), 0.75f);

    Run("key tap Escape\n wait 1");
    Click({"MusicVolume/Slider"});
    // No Save is clicked here: the preference follows the slider, and the other volume must stay
    // as it was.
    EXPECT_NEAR(Number("pref:musicVolume"), 0.5f, 0.01f);
    EXPECT_EQ(Number("pref:volVolume"), 0.75f);
}

TEST_F(MenuTest, TheMusicOnlyPanelStoresItsVolume) {
    OpenMenu();
    Library::Current().Add("templates", "music_panel", "{extends: slider, MenuSettings: {volSlider: .}}");
    const Ref<Slider> slider = FindTemplate("music_panel").Create()->Get<Slider>();
    RunFrames(2);
    EXPECT_EQ(slider->Value(), 1);
    slider->SetValue(0.25f);
    Run("call MenuSettings.ApplyMusicVolume\n expect pref:musicVolume == 0.25");
}

TEST_F(MenuTest, TheLeftHandedLayoutSwapsTheSidesAndNotTheArrows) {
    options.device.kind = platform::DeviceKind::Phone;
    OpenMenu();
    Click({"Tools/Settings", "LeftHanded"});
    Run("expect pref:ScreenDirectionSaveKey == 1\n scene yard\n wait 1.5");

    const auto across = [](const char* button) { return Widgets::ScreenAreaOf(*FindByName(button))->Center().x; };
    // From left to right the order becomes jump, spell, run left, run right. The groups change
    // sides, but the left arrow stays left of the right one.
    EXPECT_LT(across("JumpButton"), across("Spell01Button"));
    EXPECT_LT(across("Spell01Button"), across("RunLeftButton"));
    EXPECT_LT(across("RunLeftButton"), across("RunRightButton"));
    Run("touch down RunRightButton\n until Character.x > 1 2");
}

TEST_F(MenuTest, TheHiddenPanelOpensOnlyOnTheCombinationOfTheSettings) {
    // Starts from the menu with a new lock and a new hidden object, so the same presses can be
    // tried under two configurations without sharing state.
    const auto opensAfterTwoPresses = [&] {
        OpenMenu();
        const Ref<OpenBusts> lock = GameObject::Create("Lock")->Add<OpenBusts>();
        lock->Bustst = GameObject::Create("Hidden");
        lock->Bustst->SetActive(false);
        lock->HPbus();
        lock->Cakes();
        lock->Skip();
        return lock->Bustst->IsActive();
    };
    EXPECT_FALSE(opensAfterTwoPresses());
    WriteDataFile("settings.yaml", "hiddenPanel: {combination: 1 0 0 1}");
    // The combination is written before the restart so that the new run picks it up.
    Restart();
    EXPECT_TRUE(opensAfterTwoPresses());
}
