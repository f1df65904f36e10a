/*
 * Merges all plugged-in gamepads into one set of buttons and one stick. Handle updates the stored
 * state of the pad that an event names, then ReportControls combines all pads afresh and sends
 * Input the buttons that differ from the last report. Since nothing is passed on directly from an
 * event, unplugging a pad needs no release logic of its own.
 */
#include "engine/input/gamepads.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

/// In the order of the key codes. The triggers come after them.
constexpr SDL_GameControllerButton kButtons[] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
};
constexpr SDL_GameControllerAxis kTriggers[] = {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT};
// Must be exceeded: a raw value of 16384 out of 32767 counts as pressed, 16383 does not.
constexpr float kTriggerPressed = 0.5f;

// Keeps the sign of the winner: -0.8 beats 0.5. On a tie the first one stays.
float Stronger(float a, float b) {
    return std::abs(b) > std::abs(a) ? b : a;
}

}  // namespace

// Bits 0 to 9 follow kButtons, 10 and 11 are the triggers. PadButton receives the same numbers, so
// a change of order here changes which key is reported.
std::bitset<kPadButtonCount> Gamepads::Pad::HeldButtons() const {
    std::bitset<kPadButtonCount> held;
    size_t number = 0;
    for (const auto button : kButtons) held[number++] = buttons[button];
    for (const auto trigger : kTriggers) held[number++] = axes[trigger] > kTriggerPressed;
    return held;
}

// Opposite directions on the D-pad cancel out, and a pressed one, worth a full 1, beats a partly
// tilted stick. SDL's y axis points down, hence the minus.
Vec2 Gamepads::Pad::Steering() const {
    const auto right =
        static_cast<float>(buttons[SDL_CONTROLLER_BUTTON_DPAD_RIGHT] - buttons[SDL_CONTROLLER_BUTTON_DPAD_LEFT]);
    const auto up =
        static_cast<float>(buttons[SDL_CONTROLLER_BUTTON_DPAD_UP] - buttons[SDL_CONTROLLER_BUTTON_DPAD_DOWN]);
    return {Stronger(right, axes[SDL_CONTROLLER_AXIS_LEFTX]), Stronger(up, -axes[SDL_CONTROLLER_AXIS_LEFTY])};
}

void Gamepads::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device, "which" is an index into the current devices; in the other
            // events it is the lasting instance id, by which pads are stored.
            Plug(event.cdevice.which);
            ReportNames();
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            pads.erase(event.cdevice.which);
            ReportNames();
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // The bitset does not check its index, so the number is tested first.
            if (Pad* pad = Find(event.cbutton.which); pad && event.cbutton.button < pad->buttons.size()) {
                pad->buttons[event.cbutton.button] = event.type == SDL_CONTROLLERBUTTONDOWN;
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (Pad* pad = Find(event.caxis.which); pad && event.caxis.axis < pad->axes.size()) {
                pad->axes[event.caxis.axis] = static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
            }
            break;
        default: return;
    }
    ReportControls();
}

void Gamepads::Plug(int deviceIndex) {
    Pad pad{.device = {SDL_GameControllerOpen(deviceIndex), SDL_GameControllerClose}};
    if (!pad.device) {
        Log::Warning("Cannot open a gamepad: {}", SDL_GetError());
        return;
    }
    // If the pad is known already, the old entry stays with its state, and the second handle is
    // closed on return.
    pads.try_emplace(SDL_JoystickGetDeviceInstanceID(deviceIndex), std::move(pad));
}

Gamepads::Pad* Gamepads::Find(SDL_JoystickID id) {
    const auto pad = pads.find(id);
    return pad == pads.end() ? nullptr : &pad->second;
}

void Gamepads::ReportNames() {
    std::vector<std::string> names;
    for (const auto& [id, pad] : pads) {
        const char* name = SDL_GameControllerName(pad.device.get());
        // SDL may have no name and return null, which a string cannot be built from. The empty
        // entry keeps the pad in the list.
        names.emplace_back(name ? name : "");
    }
    input.ReportPads(std::move(names));
}

/// Works from the pads that are there, so one that is pulled out lets go of everything it held.
void Gamepads::ReportControls() {
    std::bitset<kPadButtonCount> held;
    Vec2 stick;
    for (const auto& [id, pad] : pads) {
        // A button held on two pads goes up only when both have let go.
        held |= pad.HeldButtons();
        const Vec2 steering = pad.Steering();
        stick = {Stronger(stick.x, steering.x), Stronger(stick.y, steering.y)};
    }
    for (int number = 0; number < kPadButtonCount; ++number) {
        if (held[number] != reported[number]) input.ReportKey(PadButton(number), held[number]);
    }
    reported = held;
    input.ReportStick(stick);
}

}  // namespace engine
