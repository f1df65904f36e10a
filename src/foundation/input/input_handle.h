#pragma once

#include "engine/core/component.h"

namespace engine {
class Button;
}

namespace game {

/// The state of one on-screen control. Content binds its button's press to `Down` (and to `Horizontal` or `Vertical`
/// if it steers) and its release to `Up`.
class UIInputHandle : public engine::Component {
public:
    /// Held.
    bool input = false;
    float horizontal = 0;
    float vertical = 0;
    /// Seconds held so far, or a marker just after the release.
    float timer = 0;

    void Down();
    void Up();
    /// Ends the release marker.
    void ExitAll() { timer = 0; }
    /// Lets go without reporting a release.
    void Flush();
    void Horizontal(float x) { horizontal = x; }
    void Vertical(float y) { vertical = y; }

    bool Interactable() const;
    bool IsHeld() const { return input; }
    bool WentDown() const;
    bool WentUp() const;

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Ref<engine::Button> button;
};

}  // namespace game
