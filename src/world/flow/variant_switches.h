#pragma once

#include "engine/core.h"

// Components that fit a scene to the chosen difficulty and to the device.

namespace game {

/// Activates the object of the level's difficulty. Content keeps both inactive.
class HandleDifficulty : public engine::Component {
public:
    engine::Ref<engine::GameObject> easyObject;
    engine::Ref<engine::GameObject> hardObject;

private:
    void OnEnable() override;
};

/// Deactivates its object on the wrong kind of device.
class PlatformHandle : public engine::Component {
public:
    bool onlyPC = false;
    bool onlyAndroid = false;

    static bool IsPlatformPC();
    static bool isPlatformAndroid();

private:
    void OnStart() override;
};

/// A developer's label in the middle of the screen that names the device.
class DebugPlatformShow : public engine::Component {
private:
    void OnStart() override;
};

}  // namespace game
