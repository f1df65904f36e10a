#pragma once

#include "engine/core.h"

namespace engine {
class Image;
}

namespace game {

/// A colour that pulses towards a target and drifts back to white. A `UIColorToColor` puts it on an image.
class UIAnimateColor : public engine::Component {
public:
    engine::Color currentColor;
    engine::Color targetColor;
    bool animate = false;
    float rate = 0;
    /// Holds the target colour; a spell sets it while it cannot be cast.
    bool block = false;

    void Animate();
    void Stop();

private:
    void OnFrame() override;
};

/// Shows a `UIAnimateColor` on an image, opaque.
class UIColorToColor : public engine::Component {
public:
    engine::Ref<engine::Image> targetImage;
    engine::Ref<UIAnimateColor> parentImage;

private:
    void OnFrame() override;
};

/// Keeps `currentImage` the colour of `targetImage`, opaque.
class UIColorHandler : public engine::Component {
public:
    engine::Ref<engine::Image> targetImage;
    engine::Ref<engine::Image> currentImage;

private:
    void OnFrame() override;
};

/// Fades an image away.
class UIAlphaFade : public engine::Component {
public:
    engine::Ref<engine::Image> fadeImage;
    float speed = 1;

private:
    void OnFrame() override;
};

}  // namespace game
