#pragma once

#include <map>
#include <memory>

#include "engine/input/input.h"

union SDL_Event;

namespace engine {

class Gamepads;

/// What the system has said about the program as a whole.
struct ProgramStatus {
    bool quitRequested = false;
    bool focused = true;
    bool minimised = false;
};

/// Takes the system's events and reports the player's to an `Input`. It needs no window.
class EventPump {
public:
    explicit EventPump(Input& input);
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    /// Handles every event that is waiting.
    ProgramStatus Pump();
    /// A gamepad does not count as activity everywhere, so the screen could go dark in the middle of a fight.
    void KeepScreenAwake(bool awake);

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);

    Input& input;
    std::unique_ptr<Gamepads> gamepads;
    ProgramStatus status;
    /// What each physical key meant when it went down, as the layout may change before it comes up.
    std::map<int, KeyCode> keysHeld;
    /// The system's identifiers of fingers are arbitrary; the game's are the lowest that were free.
    std::map<long long, int> fingers;
};

}  // namespace engine
