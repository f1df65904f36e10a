#pragma once

#include "engine/core.h"

namespace engine {
class Text;
}

namespace game {

/// Shows how many door keys the hero has found, once there is one.
class KeyCounter : public engine::Component {
public:
    engine::Ref<engine::GameObject> badge;
    engine::Ref<engine::Text> count;

private:
    void OnFrame() override;
};

}  // namespace game
