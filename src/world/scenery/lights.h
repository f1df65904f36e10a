#pragma once

#include <vector>

#include "engine/core.h"

namespace engine {
class Light;
}

namespace game {

/// Makes a light flicker. A phone does without the whole object.
class LightBlink : public engine::Component {
public:
    engine::Ref<engine::Light> pointLight;
    /// Every `blinkTime` seconds it aims at a new intensity, up to this far from 1.
    float range = 0.5f;
    float blinkTime = 1;

    float targetIntent = 0;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    float blinkDelay = 0;
};

/// Makes its object's light pulse, out of step with its neighbours.
class ToggleLight : public engine::Component {
public:
    /// What is added to the intensity: [seconds, value] points in rising time from 0, repeated after the last.
    std::vector<engine::Vec2> Intensity;

private:
    void OnStart() override;
    void OnFrame() override;

    float CurveAt(double time) const;

    /// The light's intensity at rest.
    float initInt = 0;
    /// Its head start along the curve, in seconds.
    float rabd = 0;
};

}  // namespace game
