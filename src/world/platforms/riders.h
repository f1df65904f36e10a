#pragma once

#include "engine/core.h"

// A platform carries the hero and enemies as its children.

namespace game {

bool CanRide(const engine::GameObject& object);
/// Sets a rider free, unless he has stepped across to another platform and is that one's by now.
void ReleaseRider(const engine::GameObject& platform, engine::GameObject& rider);
void ReleaseRiders(const engine::GameObject& platform);

}  // namespace game
