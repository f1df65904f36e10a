#pragma once

#include <map>

#include "drive/driver.h"
#include "foundation/input/key_bindings.h"

namespace drive {

/// Works the game's controls through the device that the script steers with, and lets go of all when it ends.
class Hands {
public:
    explicit Hands(Steering device);
    Hands(const Hands&) = delete;
    Hands& operator=(const Hands&) = delete;
    ~Hands() { LetGo(); }

    /// The game sees it in the next frame.
    void Hold(game::KeyCodeID control, bool isDown);
    /// Runs left for a negative direction and right for a positive one.
    void Steer(float direction);
    void LetGo();

private:
    void Report(game::KeyCodeID control, bool isDown);

    Steering device;
    /// What is held, and for a finger where it came down.
    std::map<game::KeyCodeID, engine::Vec2> held;
};

}  // namespace drive
