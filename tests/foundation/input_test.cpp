/*
 * Checks that keyboard, gamepad and on-screen buttons reach the game through one input service. A
 * watcher component polls the jump control in each frame and counts what it sees, while scripts
 * passed to Run play the presses. The service is placed by each test that needs it, because stored
 * bindings have to be written before it and one test runs without it.
 */
#include "engine/ui/controls.h"
#include "foundation/foundation_test.h"
#include "foundation/input/input_manager.h"
#include "interface/dialogue/portrait_dialogue.h"

namespace game {
namespace {

using namespace engine;

/// Counts the frames in which a reader such as the hero sees each state of the jump control.
class JumpWatcher : public Component {
public:
    int down = 0;
    int held = 0;
    int up = 0;

private:
    // The results are added as numbers, so a state that lasts for 12 frames adds 12, while a press
    // reported in a single frame adds 1.
    void OnFrame() override {
        down += UIInputManager::GetKeyDown(KeyCodeID::Jump);
        held += UIInputManager::GetKey(KeyCodeID::Jump);
        up += UIInputManager::GetKeyUp(KeyCodeID::Jump);
    }
};
DESCRIBE(JumpWatcher);

class InputServiceTest : public FoundationTest {
protected:
    void SetUp() override { OpenMenu(); }

    // Builds a canvas with the service, the watcher and two touch buttons. The inputs list ties
    // each control to a button by its object name, so Leap and Steer have to match the children
    // below.
    void PlaceService() {
        watcher = Spawn(R"(
extends: canvas
Canvas: {order: 99}
JumpWatcher: {}
UIInputManager:
  inputs: [{keycodeID: Jump, handle: Leap}, {keycodeID: RunLeft, handle: Steer}]
  leftPanel: Steer
children:
  Leap:
    Box: {size: 100}
    Button: {navigable: false}
    UIInputHandle: {}
    PointerEvents: {onDown: [UIInputHandle.Down], onUp: [UIInputHandle.Up]}
  Steer:
    at: [-200, 0]
    Box: {size: 100}
    Button: {navigable: false}
    UIInputHandle: {}
    PointerEvents: {onDown: [UIInputHandle.Down, UIInputHandle.Horizontal -1], onUp: [UIInputHandle.Up]}
)")
                      ->Get<JumpWatcher>();
        RunFrames(2);
    }

    Ref<JumpWatcher> watcher;
};

TEST_F(InputServiceTest, KeyPadAndFingerEachPressAControlOnce) {
    PlaceService();
    // Each script holds the control for 0.2 seconds, which is 12 frames at 60 a second, the least
    // that held has to reach.
    for (const char* press : {"key down Space\n wait 0.2\n key up Space", "pad plug\n pad down 0\n wait 0.2\n pad up 0",
                              "touch down Leap\n wait 0.2\n touch up Leap"}) {
        SCOPED_TRACE(press);
        // The watcher lives through all three presses, so its counts start again for each.
        watcher->down = watcher->held = watcher->up = 0;
        Run(press);
        RunFrames(5);
        EXPECT_EQ(watcher->down, 1);
        EXPECT_GE(watcher->held, 12);
        EXPECT_GE(watcher->up, 1);
        // Five frames after the script the release must be over, not stuck on.
        EXPECT_FALSE(UIInputManager::GetKeyUp(KeyCodeID::Jump));
    }
}

TEST_F(InputServiceTest, AStoredBindingReplacesTheDefault) {
    platform::Preferences::SetInt("JumpKeyboard", static_cast<int>(KeyCode::W));
    platform::Preferences::SetInt("JumpGamepad", 123456);
    PlaceService();
    Run("key tap Space\n wait 0.1");
    // The stored key takes the place of Space and is not added beside it.
    EXPECT_EQ(watcher->down, 0);
    Run("key tap W\n wait 0.1");
    EXPECT_EQ(watcher->down, 1);
}

TEST_F(InputServiceTest, AnOnScreenButtonOverridesTheStickUntilItIsDisabled) {
    PlaceService();
    EXPECT_EQ(UIInputManager::inputSpeed(), 1);
    Run("pad plug\n pad stick 0.6 0\n wait 0.1");
    const float push = UIInputManager::inputSpeed();
    EXPECT_LT(push, 1);
    // The expected value is built from the measured push, so the test fixes the ratio of two and
    // not what a tilt of 0.6 yields.
    EXPECT_FLOAT_EQ(UIInputManager::GetHorizontal(), 2 * push);

    Run("touch down Steer\n wait 0.1");
    // Steer sends Horizontal -1 on a touch, which wins although the stick is still pushed to the
    // right.
    EXPECT_EQ(UIInputManager::GetHorizontal(), -1);

    // The finger is not lifted: disabling the button must by itself clear its input and hand
    // control back to the stick.
    FindByName("Steer")->Get<Button>()->interactable = false;
    EXPECT_FLOAT_EQ(UIInputManager::GetHorizontal(), 2 * push);
    EXPECT_FALSE(UIInputManager::GetInputButton(KeyCodeID::RunLeft)->handle->input);
}

TEST_F(InputServiceTest, FlushingLetsGoWithoutARelease) {
    PlaceService();
    Run("touch down Leap\n wait 0.1");
    // The finger is still on Leap here, so the flush has to end the hold without any frame in
    // which the watcher sees a release.
    UIInputManager::FlushInputs();
    RunFrames(3);
    EXPECT_FALSE(UIInputManager::GetKey(KeyCodeID::Jump));
    EXPECT_EQ(watcher->up, 0);
}

TEST_F(InputServiceTest, ThePanelsMakeWayForAPortraitDialogue) {
    PlaceService();
    // Ending with false also leaves the static flag cleared after the test.
    for (const bool talking : {true, false}) {
        UIPortretDialogs::isEnabled = talking;
        RunFrames();
        EXPECT_EQ(UIInputManager::input->leftPanel->IsActive(), !talking);
    }
}

TEST_F(InputServiceTest, WithoutAServiceNothingIsPressed) {
    // PlaceService is not called, so the held key and the full stick have nobody to report them. A
    // caller of GetInputButton has to expect null in this state.
    Run("key down Space\n pad plug\n pad stick 1 0\n wait 0.1");
    EXPECT_FALSE(UIInputManager::GetKey(KeyCodeID::Jump));
    EXPECT_EQ(UIInputManager::GetHorizontal(), 0);
    EXPECT_EQ(UIInputManager::GetInputButton(KeyCodeID::Jump), nullptr);
}

}  // namespace
}  // namespace game
