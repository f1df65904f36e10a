/*
 * Writes only the axes that have a value, and keeps the object's present value for the rest.
 */
#include "world/scenery/axes.h"

#include <cmath>

namespace game {
using namespace engine;
namespace {

float Turned(float scale, std::optional<float> degrees) {
    // An angle of 180 has a negative cosine and mirrors, while 0 or 360 does not. The size is
    // kept, and repeating an angle does not flip it back.
    return degrees ? std::copysign(scale, std::cos(Radians(*degrees))) : scale;
}

}  // namespace

void SetPositionAxes(GameObject& object, const AxisValues& position) {
    const auto& [x, y, z] = position;
    if (x || y) object.SetPosition({x.value_or(object.Position().x), y.value_or(object.Position().y)});
    if (z) object.SetDepth(*z);
}

void SetRotationAxes(GameObject& object, const AxisValues& angles) {
    const auto& [x, y, z] = angles;
    const Vec2 scale = object.LocalScale();
    if (x || y) object.SetLocalScale({Turned(scale.x, y), Turned(scale.y, x)});
    if (z) object.SetAngle(*z);
}

}  // namespace game
