#pragma once

#include <vector>

#include "engine/core.h"

namespace game {

class Character;

/// Travels back and forth along its waypoints, and carries whoever stands on it as its child.
class WalkablePlatform : public engine::Component {
public:
    /// Whether all platforms have been reset yet in this run of the program.
    static inline bool initedStaticArea = false;

    /// Reversed in place at each end of the path.
    std::vector<engine::Ref<engine::GameObject>> waypoints;
    /// The waypoint it is heading for.
    int ID = 0;
    /// Takes no part in resets.
    bool ignoreCharacterInfluence = false;
    float speed = 0.8f;
    /// Wobbles by `movingMagnitude`, changing side every `movingTime` seconds; `movingDelay` is the wobble's clock.
    bool movingAnimator = false;
    engine::Vec2 movingMagnitude;
    float movingTime = 1;
    float movingDelay = 0;
    /// Waits until the hero first lands on it.
    bool needCharacter = false;
    bool stop = false;

    engine::Vec2 movement;
    engine::Ref<Character> characterEnter;

    /// Puts every platform back on its first waypoint.
    static void RestartPoints();
    void RestartPoint();

    bool IsMovingUp() const { return movement.y > 0; }
    float velocityUp() const { return movement.y; }
    /// Whether the carried hero faces the way the platform goes.
    bool IsSameDirection() const;
    /// Gives the carried hero his usual body back, and forgets him.
    void Flush();
    /// Holds still for a moment, so as not to ram a hero who jumps off while it rises.
    void FlushJump();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(engine::Collider& other) override;
    void OnCollisionExit(engine::Collider& other) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;

    bool IsHeldByPause();
    /// Works out `movement`; false in the frame in which it turns round.
    bool Steer();
    void Move();

    /// The hero has landed on it at least once.
    bool characterInit = false;
    /// The time it still holds after a pause.
    float fluxExit = 0;
    float jumpDelay = 0;
};

/// Marks an object as a waypoint of a platform.
class WaypointHandle : public engine::Component {
public:
    engine::Ref<WalkablePlatform> target;
    int ID = 0;
};

}  // namespace game
