#pragma once

#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

/// Unlike std::clamp this is defined for `high < low`: the bottom is tested first.
template <class Number>
constexpr Number Clamp(Number value, Number low, Number high) {
    return value < low ? low : value > high ? high : value;
}

/// NaN gives 0, so that a fade or fill worked out from nothing stays harmless.
constexpr float Clamp01(float value) {
    return value > 0 ? Clamp(value, 0.0f, 1.0f) : 0;
}

/// Interpolates numbers, vectors and colours; never overshoots either end.
template <class Value>
constexpr Value Lerp(Value from, Value to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

/// Where `value` lies between two ends, from 0 to 1.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The same angle from -180 to 180.
float SignedAngle(float degrees);
/// Equal but for rounding error.
bool Approximately(float a, float b);

/// Drops the fraction. NaN gives 0, and what is too large the nearest integer there is.
int Truncate(float value);
int FloorToInt(float value);
int CeilToInt(float value);
/// Takes halves to the even neighbour.
int RoundToInt(float value);

/// A point or direction; x is right and y is up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    float Length() const { return std::sqrt(x * x + y * y); }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }
    /// Zero stays zero.
    Vec2 Normalized() const;
    Vec2 Rotated(float degrees) const;
    /// Degrees counter-clockwise from the x axis, from -180 to 180.
    float Angle() const { return Degrees(std::atan2(y, x)); }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
};

constexpr Vec2 kUp{0, 1};
constexpr Vec2 kDown{0, -1};
constexpr Vec2 kLeft{-1, 0};
constexpr Vec2 kRight{1, 0};

constexpr Vec2 operator*(float factor, Vec2 vector) {
    return vector * factor;
}

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);

/// An upright rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// A mapping of the plane, given by where the two axes and the origin end up.
struct Affine {
    Vec2 xAxis = kRight;
    Vec2 yAxis = kUp;
    Vec2 origin;

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// The upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
    /// A mapping that flattens the plane has none; only its move is undone.
    Affine Inverse() const;

    /// Applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
};

/// Channels from 0 to 1, not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, Clamp01(alpha)}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

constexpr Color kWhite{1, 1, 1};
constexpr Color kBlack{0, 0, 0};
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};

}  // namespace engine
