#pragma once

#include <vector>

#include "engine/physics/internal/collider_index.h"

namespace engine::physics {

/// The sorted pairs in which a trigger touches something, given those of the step before. The index must have
/// settled its triggers.
/// Box2D's own sensors will not do: they need a dynamic body on one side, and fast ones skip past thin things.
std::vector<Pair> FindTriggerPairs(ColliderIndex& index, const std::vector<Pair>& before);

}  // namespace engine::physics
