#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/core.h"

namespace engine {
class EdgeCollider;
class Line;
}  // namespace engine

namespace game {

/// A sword of light: it waits under the floor, rises, takes aim at the hero and flies, and sticks where it lands.
class SiviSwordBullet : public engine::Component {
public:
    /// It is flying.
    bool inited = false;
    float speed = 7.5f;
    /// How long it waits.
    float creationTime = 0;
    int damage = 0;
    /// Shown where it is about to rise, and where it lands.
    engine::Template effect;
    engine::Template effectEnd;
    /// The inactive child that is left stuck in the ground.
    engine::Ref<engine::GameObject> lightSword;
    /// Without this it flies at once.
    bool useEffectsAndNavi = true;
    /// Once it has risen, coming near it hurts too.
    bool useInstantDamage = true;
    /// The stuck sword breaks at once.
    bool initByHitGround = false;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void RiseAndAim();
    void Stick();
    void Vanish();

    /// Where it rises to, and how much longer it aims.
    engine::Vec2 perfectPos;
    float pushTime = 1.8f;
    bool readyToDestroy = false;
};

/// The beam between two stuck swords. It lasts as long as both do.
class LightStrike : public engine::Component {
public:
    /// The beams made in this fight.
    static inline int counter = 0;

    int damage = 0;
    /// The pause after a hit, and its countdown; what content gives for that delays the first hit.
    float damageTime = 0.1f;
    float damageDelay = 0;
    engine::Ref<engine::EdgeCollider> edge;
    engine::Ref<engine::Line> line;
    engine::Sound soundClip;
    /// For trying a beam out: it joins these two by itself.
    bool useDebug = false;
    engine::Ref<engine::GameObject> debug_a;
    engine::Ref<engine::GameObject> debug_b;

    void SetVectors(engine::Ref<engine::GameObject> from, engine::Ref<engine::GameObject> to);

private:
    void OnPhysicsStep() override;
    void OnTriggerStay(engine::Collider& other) override;

    engine::Ref<engine::GameObject> a;
    engine::Ref<engine::GameObject> b;
    bool inited = false;
    bool damageTaken = false;
};

/// A stuck sword. A beam joins it to the one that landed before it.
class SiviLightSword : public engine::Component {
public:
    /// The swords in the order in which they landed. A broken one leaves a gap.
    static inline std::vector<engine::Ref<SiviLightSword>> swordConnectors;

    engine::TemplateOf<LightStrike> strikePreff;

    /// Removes every stuck sword; their beams follow in their next step.
    static void CleanStrikes();
    static void CleanSwordsAndBeams();
    void CleanStrike() { Owner().Destroy(); }

private:
    void OnStart() override;
};

/// Lets an event clear the room of swords and beams.
class SiviObjectsCleaner : public engine::Component {
public:
    void CleanAll() { SiviLightSword::CleanSwordsAndBeams(); }
};

}  // namespace game
