#pragma once

#include <bitset>
#include <map>
#include <memory>

#include <SDL.h>

#include "engine/input/input.h"

namespace engine {

/// The gamepads that are plugged in, reported to an `Input` as if they were one.
class Gamepads {
public:
    explicit Gamepads(Input& input) : input(input) {}

    /// Events that are not a gamepad's are passed over.
    void Handle(const SDL_Event& event);

private:
    struct Pad {
        std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> device;
        std::bitset<SDL_CONTROLLER_BUTTON_MAX> buttons;
        std::array<float, SDL_CONTROLLER_AXIS_MAX> axes{};

        std::bitset<kPadButtonCount> HeldButtons() const;
        Vec2 Steering() const;
    };

    void Plug(int deviceIndex);
    Pad* Find(SDL_JoystickID id);
    void ReportNames();
    void ReportControls();

    Input& input;
    std::map<SDL_JoystickID, Pad> pads;
    std::bitset<kPadButtonCount> reported;
};

}  // namespace engine
