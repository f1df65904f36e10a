#pragma once

#include "engine/core.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

// Widgets that differ between the desktop and the phone.

namespace game {

/// Measures a phone's frame rate.
class AndroidFPS : public engine::Component {
public:
    static inline int totalFps = 0;
    static inline bool showFPS = false;

    /// Measurements a second.
    float updateRate = 4;

private:
    void OnFrame() override;

    float frameCount = 0;
    float time = 0;
};

/// Shows the frame rate while the player wants it.
class UIAndroidFPS : public engine::Component {
public:
    engine::Ref<engine::Text> fps;

private:
    void OnFrame() override;
};

class AndroidFPSToggle : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggle;

    void Toggle();

private:
    void OnEnable() override;
};

/// Shrinks an object to nothing on one kind of device, so that code which shows and hides it need not know.
class UIPlatformDifferense : public engine::Component {
public:
    engine::Ref<engine::GameObject> objPanel;
    /// Hides it on the desktop; otherwise it is hidden on the phone.
    bool isPlatformPC = false;

private:
    void OnCreate() override;
};

/// A button whose animation is for the desktop alone.
class Switcher_button_pc_ad : public engine::Component {
public:
    /// Hidden on the phone, if there is one.
    engine::Ref<engine::GameObject> off;
    /// Starts the animation.
    bool PC = false;
    /// Stops it on the phone.
    bool android = false;

private:
    void OnStart() override;
};

}  // namespace game
