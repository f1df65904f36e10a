// The components that do one small job wherever a designer puts them.
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui.h"
#include "foundation/input/device_helpers.h"
#include "foundation/settings/settings_data.h"
#include "platform/device.h"
#include "world/level_test.h"

namespace game {
namespace {
using namespace engine;

// Adds nothing to LevelTest; it only gives these tests a suite name of their own.
class SmallHooks : public LevelTest {};

TEST_F(SmallHooks, WidgetsCopyScrollAndFit) {
    OpenYard();
    Spawn(R"(
extends: canvas
children:
  Model: {Image: {color: "#ff000080"}, UIOffsetScroller: {scrollSpeed: 2}}
  Copy: {Image: {}, UIColorHandler: {targetImage: Model, currentImage: .}}
  Fitted: {Box: {}, UIImageFit: {rect: ., size: [1920, 1080]}}
)");
    RunFrames();
    // The model's colour carries an alpha of 0x80, yet the copy has to equal kRed.
    EXPECT_EQ(FindByName("Copy")->Get<Image>()->color, kRed);
    // The offset is the scroll speed times the game's clock: at a speed of 2 it stands at 6 after
    // three seconds.
    EXPECT_NEAR(FindByName("Model")->Get<Image>()->textureOffset.x, 2 * Time::Now(), 0.01);
    // The scale is the designed width over the screen's width, so a screen 1280 wide gives 1.5.
    EXPECT_FLOAT_EQ(FindByName("Fitted")->LocalScale().x, 1920 / Screen::Size().x);
}

TEST_F(SmallHooks, AVariantShowsByTheTwoLanguageSwitch) {
    OpenYard();
    for (const int lang : {0, 1}) {
        // Saved before the sign is spawned, and both variants start inactive, so the switcher
        // itself has to turn the right one on: Eng for 0, Rus for 1.
        SettingsPackage::Save({.lang = lang});
        const Ref<GameObject> sign = Spawn(
            "{SwitcherLangwichObject: {Eng: Eng, Rus: Rus}, children: {Eng: {active: false}, Rus: {active: false}}}");
        RunFrames();
        EXPECT_EQ(sign->FindChild("Eng")->IsActive(), lang == 0);
        EXPECT_EQ(sign->FindChild("Rus")->IsActive(), lang == 1);
    }
}

TEST_F(SmallHooks, TheMouseIsFollowedAndItsHoverNoted) {
    OpenYard();
    const Ref<GameObject> follower = Spawn("MouseFollow: {}");
    Spawn(R"(
extends: canvas
Canvas: {order: 90}
children:
  PlayGBTN: {extends: panel, Box: {size: 100}, UIGamepadToMouse: {}}
)");
    // The panel lies in the middle of the screen, so hovering it also puts the mouse at the
    // camera's x, where the follower should be.
    Run("hover PlayGBTN\n wait 0.1");
    EXPECT_EQ(UIGamepadToMouse::currentHover, FindByName("PlayGBTN"));
    EXPECT_NEAR(follower->Position().x, Camera::Current()->Position().x, 0.1f);
    // The corner is off the panel; the noted hover must be emptied and not keep the last object.
    Run("hover [5, 5]\n wait 0.1");
    EXPECT_FALSE(UIGamepadToMouse::currentHover);
}

TEST_F(SmallHooks, APhoneMeasuresItsFramesAndQuitsOnBack) {
    options.device.kind = platform::DeviceKind::Phone;
    OpenYard();
    EXPECT_NEAR(Number("AndroidFPS.totalFps"), 60, 4);
    Spawn("BackButtonAndroid: {}");
    EXPECT_THROW(Run("key tap Escape"), std::exception);  // The driver finds the game gone.
    // Asked of the device directly, because the driver has no running game left to query.
    EXPECT_TRUE(platform::Device::IsQuitting());
}

TEST_F(SmallHooks, AMarkerStoresItsPreferenceAndAHookOpensTheResults) {
    // The hero starts at P and never walks to the exit, so the results can only have been opened
    // by the hook's call.
    OpenLevel("legend: {X: exit}\nmap: |\n  P........X\n  ##########\n");
    Spawn("{PrefsPoint: {data: Visited, point: 3}, Statisticon: {}}");
    Run("expect pref:Visited == 3\n call Statisticon.OnStatistick\n until UILevelEnd.isActive == true 2");
}

TEST_F(SmallHooks, TheThreePanelMenuSwitchesPanelsAndLoadsDirectly) {
    OpenYard();
    Spawn(R"(
Glavnoemenu: {levelChanger: Chooser, levelgame: Levels, Osnovnoemenu: Home}
children: {Chooser: {active: false}, Levels: {active: false}, Home: {}}
)");
    // OnclickStartGame swaps Home for the level list, OnclickStart opens the chooser, and Escape
    // closes it again. The last wait allows only 0.1, which leaves no time for a loading scene in
    // between.
    Run(R"(call Glavnoemenu.OnclickStartGame
           expect Levels:active == true
           expect Home:active == false
           call Glavnoemenu.OnclickStart
           expect Chooser:active == true
           key tap Escape
           expect Chooser:active == false
           call Glavnoemenu.Levelbuttons 1
           until scene == main_menu 0.1)");
}

}  // namespace
}  // namespace game
