#pragma once

#include "engine/core.h"

namespace engine {
class Body;
}

namespace game {

/// The bouncing wrapper of a dropped pickup, which is its only child. It goes when that is taken.
class JumpingItem : public engine::Component {
public:
    engine::Ref<engine::Body> rb;
    /// It leaves with the impulse (`xRange` to either side, give or take `xRandom`; `yPulse`) times `multiply`.
    float yPulse = 2;
    float xRange = 0.55f;
    float xRandom = 0.3f;
    float multiply = 3;

    /// Makes the pickup opaque, and lets `Hide` work again.
    void Show();
    /// Takes it out of a kill zone, to above the hero.
    void Hide();

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(engine::Collider& other) override;

    void IgnoreHero() const;
    void ReturnToHero();
    bool IsEmpty() const { return Owner().Children().empty(); }

    /// Collisions count only after this time.
    float delay = 0.5f;
    bool callForHide = false;
};

}  // namespace game
