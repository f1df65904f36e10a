#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/input/key_code.h"

namespace engine {
class Toggle;
}

// Small components that fit a screen to the device in the player's hands.

namespace game {

/// Shows a marker only while a gamepad is plugged in.
class UIGamepadCursor : public engine::Component {
public:
    engine::Ref<engine::GameObject> gamepadCursor;

private:
    void OnFrame() override;
};

/// Moves the level map with the stick.
class UIMapScrollByGamepad : public engine::Component {
public:
    /// Pixels a second at full stick.
    float speed = 340;
    engine::Ref<engine::GameObject> map;

private:
    void OnPhysicsStep() override;
};

/// Lets Escape, which is also a phone's back button, or the gamepad's B click the button on this object. A panel in
/// front keeps the key from it as it does a click, so one press goes back by one step.
class UIEscapeButton : public engine::Component {
private:
    void OnDisable() override { pressedKey = engine::KeyCode::None; }
    void OnFrame() override;

    bool IsInFront() const;

    engine::KeyCode pressedKey = engine::KeyCode::None;
};

/// Quits on a phone's back button.
class BackButtonAndroid : public engine::Component {
private:
    void OnFrame() override;
};

/// Chooses between the left-handed and the right-handed layout of the on-screen controls. A scene may have the
/// toggle, the layouts or both.
class UIfliper : public engine::Component {
public:
    engine::Ref<engine::GameObject> Left;
    engine::Ref<engine::GameObject> Right;
    engine::Ref<engine::Toggle> toggleId;
    std::string KeyOf = "ScreenDirectionSaveKey";

    /// 1 for the left layout and 0 for the right.
    int currSide = 0;

    /// True is the left layout.
    void switchMode(bool value);

private:
    void OnStart() override;
};

/// Mirrors some objects for as long as it runs. Mirroring a panel and then each thing in it swaps their sides while
/// they still read the right way round, so one set of buttons serves both hands.
class MirroredLayout : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> objects;

private:
    void OnEnable() override { Flip(); }
    void OnDisable() override { Flip(); }

    void Flip();
};

/// Keeps its object under the mouse, in the world.
class MouseFollow : public engine::Component {
private:
    void OnFrame() override;
};

/// Hides a button's gamepad prompt.
class UIGamepadBTN : public engine::Component {
public:
    engine::Ref<engine::GameObject> gamepadBTN;

private:
    void OnCreate() override;
};

/// Notes which of its children with "GBTN" in the name the mouse has come in over. A phone has no hovering.
class UIGamepadToMouse : public engine::Component {
public:
    static inline engine::Ref<UIGamepadToMouse> gamepadToMouse;
    static inline engine::Ref<engine::GameObject> currentHover;

    bool isMain = false;
    float flux = 0;

    void SetFlux(float value) { flux = value; }

private:
    void OnCreate() override;
};

}  // namespace game
