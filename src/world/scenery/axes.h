#pragma once

#include <array>
#include <optional>

#include "engine/core/game_object.h"

namespace game {

/// A value each for x, y and z. Content may leave out the last ones, which are then 0.
using Triple = std::array<float, 3>;
/// The same for a change that leaves some axes alone.
using AxisValues = std::array<std::optional<float>, 3>;

/// In the world; z is the depth.
void SetPositionAxes(engine::GameObject& object, const AxisValues& position);
/// In degrees. A flat picture can only show its face or its back, so an angle about x or y mirrors it or not.
void SetRotationAxes(engine::GameObject& object, const AxisValues& angles);

}  // namespace game
