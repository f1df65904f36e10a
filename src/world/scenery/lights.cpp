/*
 * Varies the brightness of lights in two ways. LightBlink eases toward a random target that it
 * draws anew every blinkTime seconds, while ToggleLight adds a repeating curve to the intensity
 * found at the start.
 */
#include "world/scenery/lights.h"

#include <algorithm>
#include <cmath>

#include "engine/render/light.h"
#include "platform/device.h"

namespace game {
using namespace engine;
namespace {

constexpr float kFlickerEasing = 20;
constexpr float kLeastHeadStart = -5;
constexpr float kMostHeadStart = 1.5f;

}  // namespace

DESCRIBE(LightBlink, FIELDS(pointLight, range, blinkTime), STATE(targetIntent));

void LightBlink::OnCreate() {
    if (platform::Device::IsPhone()) Owner().SetActive(false);
}

void LightBlink::OnPhysicsStep() {
    pointLight->intensity = Lerp(pointLight->intensity, targetIntent, kFlickerEasing * Time::Delta());
    blinkDelay -= Time::Delta();
    if (blinkDelay > 0) return;
    blinkDelay = blinkTime;
    // A range of 0.25 gives targets between 0.75 and 1.25.
    targetIntent = 1 + Random::Range(-range, range);
}

DESCRIBE(ToggleLight, FIELDS(Intensity));

void ToggleLight::OnStart() {
    initInt = Get<Light>()->intensity;
    // The random shift keeps lights with the same curve out of step.
    rabd = Random::Range(kLeastHeadStart, kMostHeadStart);
}

void ToggleLight::OnFrame() {
    Get<Light>()->intensity = initInt + CurveAt(Time::Now() + rabd);
}

float ToggleLight::CurveAt(double time) const {
    if (Intensity.empty()) return 0;
    const float period = Intensity.back().x;
    if (period <= 0) return Intensity.back().y;

    // Early on, a negative shift can make the time negative, and fmod keeps that sign; Repeat
    // brings the phase back into the period.
    const float phase = Repeat(static_cast<float>(std::fmod(time, period)), period);
    const auto after = std::ranges::find_if(Intensity, [phase](Vec2 point) { return point.x >= phase; });
    // There is no earlier point to blend from here, so the first value holds.
    if (after == Intensity.begin()) return after->y;
    const Vec2 before = *std::prev(after);
    return Lerp(before.y, after->y, InverseLerp(before.x, after->x, phase));
}

}  // namespace game
