/*
 * Samples its object's position at intervals, keeps the distance between the last two samples and
 * writes it to a label if there is one.
 */
#include "world/scenery/speed_label.h"

#include <fmt/core.h>

#include "engine/ui/text.h"
#include "platform/device.h"

namespace game {
using namespace engine;
namespace {

constexpr float kInterval = 0.1f;
constexpr float kShownScale = 100;

}  // namespace

DESCRIBE(RealVelocity, STATE(velocity));

void RealVelocity::OnStart() {
    if (platform::Device::IsPhone()) return;
    label = FindTemplate("speed_label").CreateUnder(Owner())->GetInChildren<Text>();
}

void RealVelocity::OnPhysicsStep() {
    delay -= Time::Delta();
    if (delay > 0) return;
    delay = kInterval;
    // This is a distance, not divided by the time: 0.25 units between samples is shown as 25.
    velocity = Distance(lastPosition, Position());
    lastPosition = Position();
    if (label) label->text = fmt::format("Real Velocity: {}", RoundToInt(velocity * kShownScale));
}

}  // namespace game
