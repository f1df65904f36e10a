#pragma once

#include "engine/core.h"

namespace game {

/// Puts the hero who touches it at `teleportExit`.
class Teleporter : public engine::Component {
public:
    engine::Ref<engine::GameObject> teleportExit;
    engine::Template exitEffect;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
