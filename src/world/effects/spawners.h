#pragma once

#include <string>
#include <vector>

#include "engine/core.h"

// Spawners that run on a timer once placed. None of them stops for the pause.

namespace game {

/// Shows random effects, at half size, at random points. The last effect and the last of three or more points are
/// never drawn.
class EffectsSpawner : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> points;
    std::vector<engine::Template> effects;
    bool asChild = false;
    /// The interval, give or take `offset`.
    float time = 0;
    float offset = 0;
    /// A copy plays one of `animatorVars` states, named `keyWord` + "_v0", "_v1" and so on.
    std::string keyWord;
    int animatorVars = 0;

private:
    void OnFrame() override;

    engine::Vec2 ChoosePoint();
    void PlayVariant(engine::GameObject& effect) const;

    float delay = 0;
    int lastPoint = 0;
};

/// Keeps an object coming back.
class SpawnableItem : public engine::Component {
public:
    engine::Template objectToSpawn;
    /// The interval, and the time left of it.
    float delay = 0;
    float _delay = 0;
    /// Of each copy; 0 is no limit.
    float lifeTime = 0;
    bool oneSpawn = false;
    /// The countdown waits while the last copy exists.
    bool dontSpawnBeforeDead = false;
    bool randomPosition = false;
    std::vector<engine::Ref<engine::GameObject>> randomPointsList;
    /// Shown on the new copy, and on the one before it.
    engine::Template riseEffect;
    engine::Template downEffect;

private:
    void OnPhysicsStep() override;

    engine::Vec2 ChoosePoint();
    void Spawn(engine::Vec2 point);

    int lastRandomID = 0;
    engine::Ref<engine::GameObject> spawnedObject;
};

/// Shows one effect at one point, again and again or once.
class EffectSpawner : public engine::Component {
public:
    engine::Ref<engine::GameObject> spawnPoint;
    engine::Template effect;
    float scaleMult = 1;
    bool cycled = true;
    float time = 1;
    /// The first interval is up to this much longer or shorter, so that neighbours are out of step.
    float randomLateTime = 0.5f;

private:
    void OnCreate() override;
    void OnFrame() override;

    float delay = 0;
};

}  // namespace game
