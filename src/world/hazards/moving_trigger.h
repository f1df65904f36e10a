#pragma once

#include "engine/core.h"

namespace engine {
class Sprite;
}

namespace game {

/// A frail target: any damage removes it, and so does the hero's touch.
class Unit : public engine::Component {
public:
    virtual void ReceiveDamage() { Die(); }
    virtual void Die() { Owner().Destroy(); }

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// A trigger that flies along `Direction` and strikes the units that it meets.
class bezdna2 : public engine::Component {
public:
    /// Switched off at the start, and whenever it meets a unit or the ground.
    engine::Ref<engine::GameObject> bezdna;

    /// A unit that it spares.
    engine::Ref<engine::GameObject> Parent;
    engine::Vec2 Direction;

    engine::Color Tint() const;
    void SetTint(engine::Color color);

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::Sprite> FirstSprite() const;
};

}  // namespace game
