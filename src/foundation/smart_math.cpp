/*
 * Turns distances, directions and random draws into plain numbers for other code.
 */
#include "foundation/smart_math.h"

#include "engine/core.h"
#include "hero/character.h"

namespace game {
using namespace engine;

namespace {

constexpr float kHundredth = 0.01f;
constexpr Vec2 kHearingOffset{0, 2};
constexpr float kShortestDirection = 1e-15f;

}  // namespace

float SmartMath::Percent(float a, float b) {
    return a == 0 ? 100 : b / (a * kHundredth);
}

float SmartMath::GetRateByDistanceToCharacter(Vec2 point, float maxDistance) {
    const Ref<Character> hero = Character::activeCharacter;
    if (!hero || maxDistance <= 0) return 0;
    const float distance = Distance(hero->Position() + kHearingOffset, point);
    // With a `maxDistance` of 10 and a distance of 4, the remaining 6 is 60 percent and the result
    // 0.6; from 10 on the clamp gives 0.
    return Percent(maxDistance, Clamp(maxDistance - distance, 0.0f, maxDistance)) * kHundredth;
}

float SmartMath::AngleBetweenVector2(Vec2 vecA, Vec2 vecB) {
    const Vec2 direction = vecB - vecA;
    if (direction.Length() < kShortestDirection) return 0;
    const float angle = std::abs(direction.Angle());
    // From (0, 0) to (1, -1) the size is 45, and the lower target makes it -45.
    return vecB.y < vecA.y ? -angle : angle;
}

int SmartMath::GetRandom(float a, float b) {
    return RoundToInt(Random::Range(a * 100, b * 100) * kHundredth);
}

}  // namespace game
