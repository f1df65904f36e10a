#pragma once

#include <cstdint>

#include "engine/core/math.h"

/// The one source of chance: the same seed and input give the same run.
namespace engine::Random {

void Seed(std::uint64_t seed);

/// From `low` up to but not including `high`; an empty range gives `low`.
int Range(int low, int high);
/// From `low` to `high`, both included.
float Range(float low, float high);

/// An index into a list; 0 for an empty one.
template <class List>
int Index(const List& list) {
    return Range(0, static_cast<int>(list.size()));
}

/// One entry of a list; a blank one from an empty list.
template <class List>
typename List::value_type Pick(const List& list) {
    return list.empty() ? typename List::value_type() : list[Index(list)];
}

}  // namespace engine::Random
