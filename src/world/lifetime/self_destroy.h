#pragma once

#include "engine/core.h"

namespace game {

/// Ends the life of a sound, an effect or debris after `time` seconds.
class SelfDestroy : public engine::Component {
public:
    float time = 1;
    /// Unless this is set, an object that starts far from the hero is not worth showing and goes at once.
    bool dontDestroyOnDistance = false;
    /// The lifetime stands still during the pause and while the hero is locked.
    bool timeWithPauseController = false;

    void SetTime(float seconds) { time = seconds; }
    void destroy();

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    /// The countdown of `timeWithPauseController` is running.
    bool isInited = false;
};

}  // namespace game
