#pragma once

#include "engine/core.h"

namespace engine {
class Box;
class Sprite;
}  // namespace engine

namespace game {

/// Turns its object slowly clockwise.
class UIRotator : public engine::Component {
private:
    void OnFrame() override;
};

/// Slides the picture of its object's image sideways, for ever.
class UIOffsetScroller : public engine::Component {
public:
    float scrollSpeed = 0.5f;  ///< Whole pictures a second.

private:
    void OnFrame() override;
};

/// Keeps the picture of `current` scrolled as far as that of `target`.
class UIMatOffsetToOffset : public engine::Component {
public:
    engine::Ref<engine::Sprite> target;
    engine::Ref<engine::Sprite> current;

private:
    void OnFrame() override;
};

/// When enabled, scales a widget by how many times the screen goes into `size`.
class UIImageFit : public engine::Component {
public:
    engine::Ref<engine::Box> rect;
    engine::Vec2 size;

private:
    void OnEnable() override;
};

/// A cubic Bézier curve, for `t` from 0 to 1.
class UICurve {
public:
    static engine::Vec2 GetPoint(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, float t);
    static engine::Vec2 GetFirstDerivative(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, float t);
};

}  // namespace game
