// Commands that play: each reports to the input system as a device would, and runs the frames in which it is seen.

#include "drive/target.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/widgets.h"

namespace drive {

using namespace engine;

namespace {

Input& Devices() {
    return SystemOf<Input>();
}

/// Carries out "down", "up" or "tap".
void Press(Driver& driver, const std::string& action, FunctionRef<void(bool down)> report) {
    // Checked before the loop, so a misspelt action reports nothing to the devices.
    if (action != "down" && action != "up" && action != "tap") throw Failure("'{}' is not down, up or tap", action);
    for (const bool down : {true, false}) {
        // "tap" goes through both rounds, press and then release; "down" keeps only the first and
        // "up" only the second.
        if (action != "tap" && down != (action == "down")) continue;
        report(down);
        // Each report gets a frame of its own, so the game sees the press before the release. If
        // the press made the game quit, the frame of the release throws.
        driver.RunFrame();
    }
}

/// A place is an object's middle, or `[x, y]` in screen pixels from the bottom left corner.
Vec2 ScreenPosition(const std::string& place) {
    if (place.starts_with('[')) return NodeFrom(place).AsVec2();
    const Ref<GameObject> object = FindObject(place);
    if (!object || !object->IsActive()) throw Failure("there is no active object '{}'", place);
    // An object with an area on the screen is placed by the middle of that area. Others are placed
    // by projecting their position in the world, which needs a current camera.
    if (const auto area = Widgets::ScreenAreaOf(*object)) return area->Center();
    const Ref<Camera> camera = Camera::Current();
    if (!camera) throw Failure("'{}' is not on the screen", place);
    return camera->WorldToScreen(object->Position());
}

/// What a key types on a US keyboard.
std::string CharacterOf(KeyCode key) {
    // The cast relies on these key codes being equal to the characters they type. Keys outside the
    // range give an empty text.
    return key >= KeyCode::Space && key < KeyCode::Delete ? std::string(1, static_cast<char>(key)) : "";
}

void PressKey(Driver& driver, const std::string& action, KeyCode key) {
    Press(driver, action, [key](bool down) {
        Devices().ReportKey(key, down);
        // Text goes with the press alone, so a tap types its character once.
        if (down) Devices().ReportText(CharacterOf(key));
    });
}

void Key(Driver& driver, Arguments arguments) {
    const auto key = KeyNamed(arguments[1]);
    if (!key) throw Failure("there is no key '{}'", arguments[1]);
    PressKey(driver, arguments[0], *key);
}

void Type(Driver& driver, Arguments arguments) {
    // The whole text arrives in one frame, with no key reported as pressed.
    Devices().ReportText(arguments[0]);
    driver.RunFrame();
}

void Hover(Driver& driver, Arguments arguments) {
    Devices().ReportMouse(ScreenPosition(arguments[0]));
    driver.RunFrame();
}

void Click(Driver& driver, Arguments arguments) {
    // No frame runs between the move and the press, so the game meets both in the same frame.
    Devices().ReportMouse(ScreenPosition(arguments[0]));
    PressKey(driver, "tap", KeyCode::MouseLeft);
}

void Wheel(Driver& driver, Arguments arguments) {
    Devices().ReportWheel({0, NumberFrom(arguments[0])});
    driver.RunFrame();
}

/// "down" with a finger that is down already drags it.
void Touch(Driver& driver, Arguments arguments) {
    const int finger = arguments.size() > 2 ? NodeFrom(arguments[2]).AsInt() : 0;
    if (finger < 0) throw Failure("fingers count from 0");
    // Worked out once, before the press, so that a tap lifts the finger where it came down even if
    // the object has moved or vanished in between.
    const Vec2 position = ScreenPosition(arguments[1]);
    Press(driver, arguments[0], [&](bool down) { Devices().ReportFinger(finger, position, down); });
}

void Unplug() {
    // Lets go of every button and centres the stick before the pad disappears, so that nothing
    // stays held without a device to release it.
    for (int number = 0; number < kPadButtonCount; ++number) Devices().ReportKey(PadButton(number), false);
    Devices().ReportStick({});
    Devices().ReportPads({});
}

/// Using the pad plugs it in.
void Pad(Driver& driver, Arguments arguments) {
    const std::string& action = arguments[0];
    // Runs for every form of the command, "unplug" included; there, Unplug reports the empty list
    // afterwards, before the frame.
    Devices().ReportPads({"Scripted pad"});
    // Two arguments always mean a button, as in `pad tap 7`. So `pad plug 7` ends in Press, which
    // refuses the action "plug".
    if (arguments.size() == 2) {
        const KeyCode button = PadButton(NodeFrom(arguments[1]).AsInt());
        if (!IsPadButton(button)) throw Failure("there is no pad button {}", arguments[1]);
        return PressKey(driver, action, button);
    }
    if (action == "stick" && arguments.size() == 3) {
        Devices().ReportStick({NumberFrom(arguments[1]), NumberFrom(arguments[2])});
    } else if (action == "unplug") {
        Unplug();
    } else if (action != "plug") {
        throw Failure("usage: pad {}", FindCommand("pad").usage);
    }
    driver.RunFrame();
}

// The two numbers are the fewest and the most arguments. Driver::Execute checks them before the
// call, which is why the functions above index their arguments without looking at the size, and
// `touch` and `pad` test it only to tell their forms apart.
const CommandSet commands{
    {"key", "down|up|tap NAME", 2, 2, Key},
    {"type", "TEXT", 1, 1, Type},
    {"hover", "OBJECT|[x, y]", 1, 1, Hover},
    {"click", "OBJECT|[x, y]", 1, 1, Click},
    {"wheel", "NOTCHES", 1, 1, Wheel},
    {"touch", "down|up|tap OBJECT|[x, y] [FINGER]", 2, 3, Touch},
    {"pad", "plug | unplug | stick RIGHT UP | down|up|tap BUTTON_NUMBER", 1, 3, Pad},
};

}  // namespace
}  // namespace drive
