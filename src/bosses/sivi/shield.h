#pragma once

#include <vector>

#include "engine/core.h"

namespace game {

/// One pane of the shield. It stops two destroyers, and is gone after the second.
class SiviShieldSigment : public engine::Component {
public:
    int health = 2;
    /// Shown where it stops one.
    engine::Template hitEffect;

    /// The point that its sword of the ring starts from.
    engine::Vec2 GetLeftSide() const;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// The ring of panes that turns round Sivi's shadow in her last stage.
class SiviSigmentedShield : public engine::Component {
public:
    engine::Ref<engine::GameObject> shieldCircle;
    /// Degrees a second.
    float rotationSpeed = 1;
    std::vector<engine::Ref<SiviShieldSigment>> sigments;

    std::vector<engine::Vec2> GetSigmentedVectors() const;

private:
    void OnFrame() override;
};

/// A splinter out of a broken sword. It spins, takes aim, and flies at the boss; if it gets through, her shield breaks.
class SiviShieldDestroyer : public engine::Component {
public:
    /// It is flying.
    bool inited = false;
    /// How long it spins, and how long it then aims.
    float initTime = 0;
    float panicTime = 0;
    float speed = 7.5f;

    /// Uses it up. False when something else has in this very step.
    bool Spend();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool isSpent = false;
};

}  // namespace game
