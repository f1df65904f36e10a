/*
 * Does the scalar, angle, vector and transform arithmetic, and settles what degenerate input
 * gives, such as an empty range, a zero length or a flattened plane. SignedAngle builds on Repeat,
 * the integer conversions all end in Truncate, and Affine takes its axes from a rotated unit
 * vector.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float kShortestDirection = 1e-5f;
constexpr float kRelativeTolerance = 1e-6f;
// For two zeros the relative tolerance is 0 and the comparison is strict, so without this 0 would
// not equal 0.
constexpr float kAbsoluteTolerance = 8 * std::numeric_limits<float>::denorm_min();

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on the length itself: -1e-9 wrapped at 360 comes out as 360 in a float.
    // That gives 0, and so does NaN.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float SignedAngle(float degrees) {
    const float angle = Repeat(degrees, 360);
    // 270 becomes -90, while 180 stays and -180 becomes 180.
    return angle > 180 ? angle - 360 : angle;
}

bool Approximately(float a, float b) {
    return std::abs(a - b) < std::max(kRelativeTolerance * std::max(std::abs(a), std::abs(b)), kAbsoluteTolerance);
}

int Truncate(float value) {
    using Limits = std::numeric_limits<int>;
    // Clamped as a double, because the largest 32-bit int has no exact float: it would round up to
    // 2147483648 and overflow the cast.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(float value) {
    return Truncate(std::floor(value));
}

int CeilToInt(float value) {
    return Truncate(std::ceil(value));
}

int RoundToInt(float value) {
    return Truncate(std::nearbyint(value));
}

Vec2 Vec2::Normalized() const {
    const float length = Length();
    return length > kShortestDirection ? *this / length : Vec2();
}

Vec2 Vec2::Rotated(float degrees) const {
    if (degrees == 0) return *this;
    const float cosine = std::cos(Radians(degrees));
    const float sine = std::sin(Radians(degrees));
    return {x * cosine - y * sine, x * sine + y * cosine};
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for zero matters when maxStep is negative, which would otherwise divide by zero.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = kRight.Rotated(degrees);
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    // A 4 by 2 rectangle turned by 90 degrees has the axes (0, 1) and (-1, 0), and so comes out 2
    // wide and 4 high.
    const Vec2 size = rect.Size();
    return Rect::Around(Point(rect.Center()), {std::abs(xAxis.x) * size.x + std::abs(yAxis.x) * size.y,
                                               std::abs(xAxis.y) * size.x + std::abs(yAxis.y) * size.y});
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    // Subnormal, infinite and NaN determinants are turned away here along with zero, before
    // anything is divided by them.
    if (!std::isnormal(determinant)) return From(-origin);
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace engine
