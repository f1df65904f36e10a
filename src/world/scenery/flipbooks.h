#pragma once

#include <vector>

#include "engine/core.h"
#include "engine/render/picture.h"

namespace engine {
class Line;
}  // namespace engine

// Scenery that comes alive without an animator.

namespace game {

/// Scrolls the picture of its object's sprite or line.
class OffsetScroller : public engine::Component {
public:
    /// Repeats of the picture per second.
    float scrollSpeed = 0.5f;

private:
    void OnFrame() override;
};

/// Gives a line the next of its pictures every `setTime` seconds.
class SmartMaterial : public engine::Component {
public:
    std::vector<engine::Picture> textures;
    engine::Ref<engine::Line> renderer;
    float setTime = 1;

    int INDEX = 0;

private:
    void OnPhysicsStep() override;

    /// Until the next picture.
    float _setTime = 0;
};

/// Gives its object's sprite the next picture every `frameTime` seconds, while the hero is near.
class SmartAnimator : public engine::Component {
public:
    float frameTime = 0.2f;
    std::vector<engine::Picture> sprites;
    /// Otherwise it stops on coming back to the first picture.
    bool circled = true;

    int curIndex = 0;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    /// Until the next picture.
    float _frameTime = 0;
};

/// Grows its object from `startScale` to the world scale `scale`, each time it is enabled.
class AnimateScale : public engine::Component {
public:
    /// Per second.
    float step = 0;
    engine::Vec2 scale;
    engine::Vec2 startScale;

private:
    void OnEnable() override { Owner().SetLocalScale(startScale); }
    void OnFrame() override;
};

}  // namespace game
