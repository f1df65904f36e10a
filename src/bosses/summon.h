#pragma once

#include "engine/core.h"

namespace game {

/// Marks an enemy as summoned. It leaves no loot, and when its time is up it vanishes without dying.
class AISummon : public engine::Component {
public:
    /// Left where it vanishes.
    engine::Template effect;
    /// Seconds left; they stand still while the hero is locked.
    float lifeTime = 1;

    static void Mark(engine::GameObject& enemy, float seconds, const engine::Template& vanishing);

private:
    void OnPhysicsStep() override;
};

}  // namespace game
