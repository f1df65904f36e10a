#pragma once

#include "engine/audio/sound.h"
#include "engine/core.h"

namespace game {

/// Sounds whenever its panel opens, even one that pauses the game and so silences the mixer's effects.
class PanelSound : public engine::Component {
public:
    engine::Sound clip;

private:
    void OnEnable() override;
};

}  // namespace game
