#pragma once

#include "engine/core.h"

namespace engine {
class Sprite;
}

namespace game {

/// Gives one sprite the colour of another, or only its transparency, for as long as the other exists.
class AlphaToAlpha : public engine::Component {
public:
    /// The grandparent's sprite unless given.
    engine::Ref<engine::Sprite> parent;
    /// Its own sprite unless given.
    engine::Ref<engine::Sprite> current;
    bool onlyAlpha = false;

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace game
