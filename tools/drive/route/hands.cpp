/*
 * Turns held controls into input events for one steering device: a finger on an on-screen button,
 * a pad, or the keyboard. Callers go through Hold, which passes changes on to Report, and the held
 * map says what is down. Steer and LetGo are built on Hold, so they can be repeated each frame.
 */
#include "drive/route/hands.h"

#include "engine/input/input.h"
#include "engine/ui/widgets.h"
#include "foundation/input/input_manager.h"

namespace drive {

using namespace engine;
using namespace game;

namespace {

Vec2 ButtonOnScreen(KeyCodeID control) {
    const UIInputManager::InputTrigger* trigger = UIInputManager::GetInputButton(control);
    const auto area = trigger && trigger->handle ? Widgets::ScreenAreaOf(trigger->handle->Owner()) : std::nullopt;
    if (!area) throw Failure("{} has no button on the screen; is the device a phone?", NameOf(control));
    return area->Center();
}

}  // namespace

Hands::Hands(Steering device) : device(device) {
    if (device == Steering::Pad) SystemOf<Input>().ReportPads({"Scripted pad"});
}

void Hands::Hold(KeyCodeID control, bool isDown) {
    if (held.contains(control) == isDown) return;
    // Entered before Report, which reads the finger's place from the map, and erased only after
    // the release has been reported from that same place. A missing button throws here, before
    // anything counts as held.
    if (isDown) held.emplace(control, device == Steering::Touch ? ButtonOnScreen(control) : Vec2());
    Report(control, isDown);
    if (!isDown) held.erase(control);
}

void Hands::Report(KeyCodeID control, bool isDown) {
    Input& input = SystemOf<Input>();
    const bool isRun = control == KeyCodeID::RunLeft || control == KeyCodeID::RunRight;
    if (device == Steering::Touch) {
        input.ReportFinger(static_cast<int>(control), held.at(control), isDown);
    } else if (device == Steering::Pad && isRun) {
        input.ReportStick(!isDown ? Vec2() : control == KeyCodeID::RunLeft ? kLeft : kRight);
    } else {
        const BindingSet set = device == Steering::Pad ? BindingSet::Gamepad : BindingSet::Keyboard;
        input.ReportKey(KeyBindings::Get(control, set), isDown);
    }
}

void Hands::Steer(float direction) {
    // The opposite side is released first: on a pad both share one stick, and a later release
    // would centre it again. Zero releases both.
    if (direction >= 0) Hold(KeyCodeID::RunLeft, false);
    if (direction <= 0) Hold(KeyCodeID::RunRight, false);
    if (direction != 0) Hold(direction < 0 ? KeyCodeID::RunLeft : KeyCodeID::RunRight, true);
}

void Hands::LetGo() {
    while (!held.empty()) Hold(held.begin()->first, false);
}

}  // namespace drive
