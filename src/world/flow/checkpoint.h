#pragma once

#include "engine/core.h"

namespace game {

/// Moves the hero's respawn point to itself, and records the level as it stands.
class Checkpoint : public engine::Component {
public:
    /// Tells the player, on the first visit only.
    engine::Event onReached;

private:
    void OnTriggerEnter(engine::Collider& other) override;

    bool wasReached = false;
};

}  // namespace game
