#pragma once

#include <limits>
#include <vector>

#include "engine/core.h"
#include "engine/render/picture.h"

namespace engine {
class Sprite;
}

namespace game {

class Character;
class DamageTrigger;
class TargetedBullet;

/// The wave that takes hold of the hero and carries him to the left end of Brisel's room.
class BriselKnocback : public engine::Component {
public:
    engine::Ref<engine::Sprite> sr;
    /// Its three looks, as it dies down.
    std::vector<engine::Picture> conditions;
    /// It hangs this long before it rolls.
    float delayToStart = 1.5f;
    /// It is carrying the hero.
    bool overlapCharacter = false;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    void Roll();
    void Chase(Character& hero);
    void Carry(Character& hero);

    float lastDistance = std::numeric_limits<float>::max();
    /// From the hero to the wave, when it caught him.
    engine::Vec2 offset;
};

/// A rift in the sky that drops a few shots and closes.
class BriselBlast : public engine::Component {
public:
    int damage = 5;
    /// The shots that it has left.
    int blastCount = 1;
    float timeToInvoke = 1;
    float delayToInvoke = 1;
    engine::TemplateOf<TargetedBullet> bulletPreff;

private:
    void OnPhysicsStep() override;
};

/// One of the roots that roll along the floor.
class BriselRootAttack : public engine::Component {
public:
    engine::Ref<DamageTrigger> trigger;

    void SetDamage(int damage);
};

/// Lets Brisel pass through a collider.
class BriselColliderHandler : public engine::Component {
public:
    engine::Ref<engine::Collider> handlerCollider;

private:
    void OnEnable() override;
};

/// Removes its object once Brisel is gone.
class BossBriselHandler : public engine::Component {
private:
    void OnPhysicsStep() override;
};

}  // namespace game
