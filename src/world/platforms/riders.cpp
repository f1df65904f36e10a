/*
 * Sets free the hero and enemies that a platform holds as children, while its other children stay
 * attached.
 */
#include "world/platforms/riders.h"

#include <vector>

#include "enemies/enemy.h"
#include "hero/character.h"

namespace game {
using namespace engine;

bool CanRide(const GameObject& object) {
    return object.Get<Character>() || object.Get<Enemy>();
}

void ReleaseRider(const GameObject& platform, GameObject& rider) {
    if (rider.Parent() == &platform && CanRide(rider)) rider.SetParent(nullptr);
}

void ReleaseRiders(const GameObject& platform) {
    // Works on a copy, since setting a rider free changes the platform's list of children during
    // the walk.
    const std::vector<GameObject*> children(platform.Children().rbegin(), platform.Children().rend());
    for (GameObject* child : children) ReleaseRider(platform, *child);
}

}  // namespace game
