#pragma once

#include "engine/core.h"

namespace game {

/// A trigger that is part of an attack, such as a stone hand or the front of a rush. It hurts the hero inside it.
class HurtingTouch : public engine::Component {
public:
    int damage = 0;
    /// The least time between two hits.
    float period = 1;
    engine::Event onHit;

private:
    void OnTriggerStay(engine::Collider& other) override;

    double nextHit = 0;
};

}  // namespace game
