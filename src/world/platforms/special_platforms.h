#pragma once

#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/physics/layers.h"

namespace engine {
class Animator;
}

namespace game {

/// A scripted platform: it heads for whichever waypoint the scene tells it, and carries what stands in its trigger.
class Platformscen : public engine::Component {
public:
    /// Whether all of them have been reset yet in this run of the program.
    static inline bool initedStaticArea = false;

    std::vector<engine::Ref<engine::GameObject>> waypoints;
    /// The waypoint it is heading for.
    int ID = 0;
    /// Moves without a living hero too, and takes no part in resets.
    bool ignoreCharacterInfluence = false;
    float speed = 0.8f;
    /// It walks its waypoints downward.
    bool inverted = false;
    /// Nobody is taken on while `catchDelay` is above 0: from when a rider leaves until the next frame.
    float catchTime = 0.5f;
    float catchDelay = 0.1f;

    /// Puts every scripted platform back on its first waypoint.
    static void RestartPoints();
    void RestartPoint();
    /// Chooses the next target. At the last waypoint the first call only turns it round, and the second sends it back.
    void HandleWaypoint(int reached);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;
};

/// Sinks under the hero. Its origin lies 0.75 below the surface that he stands on.
class PlatformDrowning : public engine::Component {
public:
    /// The picture, which bobs while the platform rests.
    engine::Ref<engine::GameObject> platformObject;
    /// It floats back up when he leaves. Otherwise one step on it sinks it for good.
    bool isSwimming = false;
    /// How long it holds at most.
    float timeToDrow = 0;

    /// The hold that is left: time under the hero drains it, to as far below zero, and time without him fills it.
    float drowDelay = 0;
    bool isStanding = false;
    engine::Vec2 startPosition;

    bool isStartPosition() const { return Position() == startPosition; }

private:
    void OnCreate() override { startPosition = Position(); }
    void OnPhysicsStep() override;

    void SinkOrRise();
    void Bob();
};

/// Shows itself only while something is near. Each fade is played out before the next begins.
class InvisiblePlatforms : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    /// The layers that reveal it.
    engine::LayerMask mask;

    bool overlap = false;

    void CheckOverlap(engine::Vec2 point);
    bool IsAnimation(const std::string& name) const;
    /// Hides it.
    void SimpleMethod();

private:
    void OnPhysicsStep() override;
};

}  // namespace game
