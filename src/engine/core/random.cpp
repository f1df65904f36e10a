#include "engine/core/random.h"

#include <random>

namespace engine::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so ranges are our own.
std::mt19937_64 generator;

constexpr std::uint64_t kFractionSteps = (1 << 24) - 1;

}  // namespace

void Seed(std::uint64_t seed) {
    generator.seed(seed);
}

int Range(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(generator() % count));
}

float Range(float low, float high) {
    return Lerp(low, high, static_cast<float>(generator() & kFractionSteps) / kFractionSteps);
}

}  // namespace engine::Random
