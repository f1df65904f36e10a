#pragma once

#include "engine/core.h"

namespace engine {
class Sprite;
}

namespace game {

/// Leaves afterimages of a sprite behind while `useEffect` is set. How they fade is up to their template.
class DopplerEffect : public engine::Component {
public:
    engine::TemplateOf<engine::Sprite> dopplerEffectPreff;
    engine::Ref<engine::Sprite> targetGraphics;
    bool useEffect = false;
    float effectDelay = 0.25f;

private:
    void OnPhysicsStep() override;

    /// Until the next afterimage.
    float _effectDelay = 0;
};

}  // namespace game
