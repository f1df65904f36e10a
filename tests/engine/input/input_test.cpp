/*
 * Checks how raw SDL events and direct reports become the key, text, pointer and gamepad state
 * that game code reads. Most tests queue events or call the Report methods, then run a frame,
 * which pumps the queue into Input before the world advances. Changes that would hide each other
 * within one frame are spread over two, so several tests run a second or third frame to see the
 * rest arrive.
 */
#include "engine/input/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/event_pump.h"

namespace engine {
namespace {

class InputTest : public testing::Test {
protected:
    void Frame() {
        status = pump.Pump();
        world.RunFrame(1.0f / 60);
    }

    // SDL copies the event into its queue, so the address of this local parameter is enough.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    static void PushKey(Uint32 type, SDL_Scancode place, SDL_Keycode character) {
        Push({.key = {.type = type, .keysym = {.scancode = place, .sym = character}}});
    }

    World world;
    // Declaration order matters here: Input is made inside the world, and the pump is then built
    // on that Input.
    Input& input = world.Add<Input>();
    EventPump pump{input};
    ProgramStatus status;
};

TEST(KeyCodes, StoredNumbersKeepTheirNames) {
    // The numbers are fixed on both sides of the mapping, so inserting a key must not shift them.
    // Twenty joystick buttons run from 330 to 349.
    const std::pair<int, std::string_view> keys[] = {{0, "None"}, {8, "Backspace"},         {27, "Escape"},
                                                     {97, "A"},   {330, "JoystickButton0"}, {349, "JoystickButton19"}};
    for (const auto& [number, name] : keys) {
        EXPECT_EQ(KeyName(static_cast<KeyCode>(number)), name);
        EXPECT_EQ(KeyNamed(name), static_cast<KeyCode>(number));
    }
    EXPECT_EQ(KeyName(static_cast<KeyCode>(9999)), "None");
    // A number outside the table must read as not held instead of indexing out of bounds.
    EXPECT_FALSE(Input::IsHeld(static_cast<KeyCode>(-5)));
}

TEST_F(InputTest, ATapWithinAFrameGoesDownThenUpWithoutDelayingOtherKeys) {
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_SPACE, SDLK_SPACE);
    PushKey(SDL_KEYUP, SDL_SCANCODE_SPACE, SDLK_SPACE);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_D, SDLK_d);
    Push({.text = {.type = SDL_TEXTINPUT, .text = "d"}});
    Frame();
    EXPECT_TRUE(Input::WentDown(KeyCode::Space) && Input::IsHeld(KeyCode::Space) && Input::WentDown(KeyCode::D));
    EXPECT_EQ(Input::TypedText(), "d");

    PushKey(SDL_KEYDOWN, SDL_SCANCODE_D, SDLK_d);  // The keyboard repeats.
    Frame();
    // The release came in the first frame but is held back to this one, so that Space was seen as
    // held. The repeated key-down of D does not count as a new press.
    EXPECT_TRUE(Input::WentUp(KeyCode::Space) && Input::IsHeld(KeyCode::D));
    EXPECT_TRUE(Input::KeysDown().empty() && Input::TypedText().empty());
    Frame();
    EXPECT_FALSE(Input::WentUp(KeyCode::Space));
}

TEST_F(InputTest, LettersWorkOnEveryLayout) {
    // A Latin character decides the key wherever it sits, as with 'a' on the Q place. A character
    // without a key of its own, such as 'ф' or 'é', falls back to the place.
    const std::tuple<SDL_Scancode, SDL_Keycode, KeyCode> cases[] = {
        {SDL_SCANCODE_A, U'ф', KeyCode::A},
        {SDL_SCANCODE_Q, 'a', KeyCode::A},
        {SDL_SCANCODE_M, ',', KeyCode::Comma},
        {SDL_SCANCODE_2, U'é', KeyCode::Digit2},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KeyCode::KeypadEnter},
    };
    for (const auto& [place, character, key] : cases) {
        PushKey(SDL_KEYDOWN, place, character);
        Frame();
        EXPECT_TRUE(Input::WentDown(key)) << KeyName(key);
        // The release must be matched by place to the key that went down. Going by 'z' would leave
        // the first key held.
        PushKey(SDL_KEYUP, place, 'z');  // The layout was switched meanwhile.
        Frame();
        EXPECT_TRUE(Input::WentUp(key)) << KeyName(key);
    }
}

TEST_F(InputTest, AClickLandsWhereTheButtonWentDown) {
    input.ReportMouse({10, 10});
    input.ReportKey(KeyCode::MouseLeft, true);
    input.ReportMouse({500, 10});
    Frame();
    EXPECT_TRUE(Input::Pointers().back().wentDown);
    // The move to 500 came after the press in the same frame, so it waits for the next one and the
    // press keeps its own position.
    EXPECT_EQ(Input::Pointers().back().position.x, 10);
    Frame();
    EXPECT_EQ(Input::MousePosition().x, 500);
}

TEST_F(InputTest, FingersComeAndGoIndependently) {
    input.ReportFinger(0, {1, 1}, true);
    input.ReportFinger(0, {1, 1}, false);
    input.ReportFinger(1, {2, 2}, true);
    Frame();
    // Two fingers and the mouse, which comes last in the list.
    ASSERT_EQ(Input::Pointers().size(), 3u);
    EXPECT_TRUE(Input::Pointers()[0].wentDown && Input::Pointers()[1].wentDown);
    Frame();
    EXPECT_TRUE(Input::Pointers()[0].wentUp && Input::Pointers()[1].held && !Input::Pointers()[1].wentDown);
    Frame();
    // A lifted finger stays listed for the frame of its wentUp and is then dropped, which shifts
    // the indices. Follow a finger by its id.
    ASSERT_EQ(Input::Pointers().size(), 2u);
    EXPECT_EQ(Input::Pointers()[0].id, 1);
}

TEST_F(InputTest, AGamepadSteersAndLetsGoWhenPulledOut) {
    // Without this hint SDL drops joystick input while the program has no focused window.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Frame();
    // Pads already plugged into the machine are counted first, so the test does not depend on
    // there being none.
    const size_t realPads = Input::PadNames().size();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    Frame();
    ASSERT_EQ(Input::PadNames().size(), realPads + 1);

    // SDL finds a joystick by instance id once it has been opened, so the frame in which the pump
    // notices the new pad has to come first.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    // Multiplying before dividing matters, as 6 / 10 alone is 0 in integers. The axis then reads
    // about 0.5, so the raw 0.6 is not passed on unchanged.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MAX * 6 / 10);
    Frame();
    EXPECT_TRUE(Input::WentDown(KeyCode::JoystickButton7));
    EXPECT_EQ(Input::Axis("GP X"), -1);
    EXPECT_NEAR(Input::Axis("GP Y"), 0.5f, 0.01f);

    SDL_JoystickDetachVirtual(index);
    Frame();
    EXPECT_EQ(Input::PadNames().size(), realPads);
    // No release event was pushed: losing the pad has to let go of its buttons and centre its
    // axes.
    EXPECT_TRUE(Input::WentUp(KeyCode::JoystickButton7));
    EXPECT_EQ(Input::Axis("GP X"), 0);
}

TEST_F(InputTest, ReportsFocusMinimisingAndQuitting) {
    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    Frame();
    EXPECT_TRUE(!status.focused && status.minimised && !status.quitRequested);
    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    Push({.type = SDL_QUIT});
    Frame();
    EXPECT_TRUE(!status.minimised && status.quitRequested);
}

}  // namespace
}  // namespace engine
