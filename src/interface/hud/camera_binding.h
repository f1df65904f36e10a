#pragma once

#include "engine/core.h"

namespace engine {
class Camera;
}

namespace game {

/// Ties the canvas on its object to a camera: it shows while that camera does, and until it has been given one.
class CanvasOnCamera : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;

private:
    void OnLateFrame() override;
};

/// Follows the hero's own camera or, with `switchCamera`, the scene camera that stands in for it.
class UICameraHandler : public CanvasOnCamera {
public:
    bool switchCamera = false;

private:
    void OnFrame() override;
};

/// Settles for good on the first camera under the hero.
class CharacterCameraHandler : public CanvasOnCamera {
private:
    void OnFrame() override;

    bool foundHero = false;
};

/// Shows its first child for as long as a scene camera has the view.
class UITempBlock : public engine::Component {
private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Ref<engine::GameObject> tempBlock;
};

/// Marks the place of a combo counter. It has no behaviour.
class UIComboCounter : public engine::Component {};

}  // namespace game
