#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/core.h"
#include "engine/physics/layers.h"

namespace engine {
class AudioSource;
class Sprite;
}  // namespace engine

namespace game {

/// Feels for anything of its layers in a circle just above its object.
class OverlapMask : public engine::Component {
public:
    engine::LayerMask layerMask;

    bool overlap = false;

private:
    void OnPhysicsStep() override;
};

/// Fades in, and then hurts the hero again and again for as long as any of its probes feels something.
class ObjectDPT : public engine::Component {
public:
    /// Each hit takes their product.
    int damage = 1;
    int multiply = 1;
    /// Between two hits.
    float damageTime = 0.1f;
    engine::Ref<engine::Sprite> image;
    /// How long it takes to fade in.
    float timeToAwake = 1;
    bool useSlow = true;
    float slowTime = 1;
    std::vector<engine::Ref<OverlapMask>> masks;
    engine::Ref<engine::AudioSource> soundSource;
    engine::Sound soundDamage;

    /// The countdown to the next hit, and the time spent fading in.
    float damageDelay = 0;
    float delayToAwake = 0;

private:
    void OnPhysicsStep() override;

    void FadeIn();
    bool FeelsHero() const;
    void PlayHit() const;
};

}  // namespace game
