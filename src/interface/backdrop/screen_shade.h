#pragma once

#include "engine/core.h"

namespace engine {
class Image;
}

namespace game {

/// Fades the whole screen to black and back. At speed 1 a fade takes 0.2 seconds.
/// The static calls do nothing in a scene without a shade.
class UITotalShadow : public engine::Component {
public:
    static inline engine::Ref<UITotalShadow> shadow;

    engine::Ref<engine::Image> shadowImage;
    float speed = 1;

    static void OnShowShadow(float speed);
    /// Fades in now, and out again after `hideTime` seconds.
    static void OnShowShadow(float speed, float hideTime);
    static void OnHideShadow(float speed);
    static void OnHideShadow(float speed, float delay);
    void HideAfterTime();

private:
    void OnCreate() override;

    void FadeTo(float alpha);
    engine::Routine Fade(float alpha);

    engine::RoutineHandle shadowRun;
};

/// Lets buttons and animation events work the shade.
class UITotalShadow_Catch : public engine::Component {
public:
    float speed = 1;
    /// Above 0, the shade lifts by itself after this long.
    float hideTime = 0;

    void OnCatchShadowEvent();
    void OffCatchShadowEvent();
};

}  // namespace game
