#pragma once

#include "engine/core.h"

namespace engine {
class Sprite;
}

namespace game {

/// Flashes the sprite on its object when an actor is hurt or stunned, and holds it at white otherwise.
class ColorBlink : public engine::Component {
public:
    enum class BlinkType { None, Damage, Immortal };

    engine::Color damageColor{1, 0.55f, 0.6f};
    /// The colour of a stun.
    engine::Color immortalColor{0.6f, 0.85f, 1};
    BlinkType activeType = BlinkType::None;

    void BlinkLikeDamage();
    /// The flash of a stun.
    void BlinkLikeImmortal();
    /// Fades to dark for good: no flash is taken afterwards.
    void BlinkLikeDied();

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    void StartFlash(BlinkType type, engine::Color color);
    void StopBlinking();
    engine::Routine Flash(engine::Color color);
    engine::Routine FadeOut();

    float blinkTime = 0;
    engine::RoutineHandle blinks;
    engine::Ref<engine::Sprite> sprite;
    bool dead = false;
};

}  // namespace game
