#pragma once

#include <string>

#include "engine/core.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

class AnimatorSoundBoard;

/// The gate that the hero comes out of. It opens as he nears, and closes for good once he has passed through.
class PortalManager : public engine::Component {
public:
    engine::Ref<engine::Animator> sizeAnimator;
    engine::Template forceOpenEffect;
    /// Its first sound is the opening, its second the closing.
    engine::Ref<AnimatorSoundBoard> soundBoard;
    /// The hum, and how far it has faded in.
    engine::Ref<engine::AudioSource> audioSource;
    float portalVolume = 0;

    /// Empty in a scene without portals.
    static engine::Ref<PortalManager> ClosestPortal(engine::Vec2 point);
    /// Opens it for a moment for a hero who comes back to life.
    void ForceOpen();
    /// The same without the effect, for the start of a level.
    void ForceOpenNonEffect();
    bool IsAnimation(const std::string& name) const;

private:
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Open();
    void Close();
    void Hum(float heroDistance, bool heroIsLocked);

    /// It has been open, so distance no longer keeps it shut.
    bool isSearched = false;
    /// The hero has touched it.
    bool isTriggered = false;
    bool isClosed = false;
    float forceOpenTimer = 0;
};

}  // namespace game
