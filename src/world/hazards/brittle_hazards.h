#pragma once

#include "engine/core.h"
#include "engine/render/picture.h"

namespace engine {
class Sprite;
}

namespace game {

/// A hazard that strikes once and is gone.
class BrittleHazard : public engine::Component {
protected:
    /// Removes the object. True the first time only: it lasts to the end of the frame, and the hero has several
    /// colliders that may touch it meanwhile.
    bool Break();

private:
    bool isBroken = false;
};

/// Breaks on whatever touches it, and hurts if that is the hero.
class Onerockdamage : public BrittleHazard {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Hurts the hero, but always leaves him alive.
class onedamage : public BrittleHazard {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Hurts the hero, and leaves debris.
class damageroot : public BrittleHazard {
public:
    engine::Template debrisEffect;
    int damage = 0;

protected:
    void OnTriggerEnter(engine::Collider& other) override;

    /// Breaks, leaving the debris.
    bool Shatter();
};

/// The same, but it can also be shot to pieces.
class onedamagestone : public damageroot {
public:
    onedamagestone() { damage = kUsualDamage; }

private:
    static constexpr int kUsualDamage = 20;

    void OnTriggerEnter(engine::Collider& other) override;
};

/// Breaks open when it lands on the ground, and hurts nobody.
class FallAndDestroy : public engine::Component {
public:
    engine::Ref<engine::Sprite> sr;
    engine::Picture destoyedSprite;
    /// An inactive child: what it spills.
    engine::Ref<engine::GameObject> baggage;
    engine::Template fallEffect;
    float timeToDestroy = 1.5f;

private:
    void OnCollisionEnter(engine::Collider& other) override;

    bool hasLanded = false;
};

}  // namespace game
