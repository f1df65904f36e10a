#pragma once

#include "engine/core/math.h"

namespace game {

/// Small formulas that many parts of the game share.
class SmartMath {
public:
    /// `b` as a percentage of `a`, unclamped; 100 when `a` is 0.
    static float Percent(float a, float b);
    /// 1 just above the hero's head, falling evenly to 0 at `maxDistance`; 0 without a hero.
    static float GetRateByDistanceToCharacter(engine::Vec2 point, float maxDistance);
    /// The direction from one point to the other, in degrees from -180 to 180.
    static float AngleBetweenVector2(engine::Vec2 vecA, engine::Vec2 vecB);
    /// A rounded draw from `a` to `b`, so each end comes up half as often as a number between them.
    static int GetRandom(float a, float b);
};

}  // namespace game
