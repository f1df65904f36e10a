#pragma once

#include "engine/core.h"

namespace game {

class Character;

/// The kill zone. It ends the hero and enemies who fall in, and hands dropped items back to the hero.
class Diechar : public engine::Component {
public:
    /// A restart has taken the hero out of whatever he had fallen into.
    static void ForgetHero();

private:
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(engine::Collider& other) override;

    void KillHero();

    /// A hero who fell in and is not dead yet, because nothing can hurt him just now.
    engine::Ref<Character> doomed;
};

/// Puts a splash on the hero as he enters the water. Despite the name, it does him no harm.
class DieInWater : public engine::Component {
public:
    engine::Template waterEffect;

private:
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

    float cooldown = 0;
};

}  // namespace game
