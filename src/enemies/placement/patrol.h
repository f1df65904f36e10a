#pragma once

#include <vector>

#include "engine/core.h"

namespace game {

class Enemy;

/// Hands a sleeping enemy one patrol point after another as its target.
class AIWaypoints : public engine::Component {
public:
    engine::Ref<Enemy> enemy;
    std::vector<engine::Ref<engine::GameObject>> waypoints;
    /// Turns back at either end, where it would otherwise stop at the last point.
    bool cycled = false;
    /// The point that the enemy is heading for.
    int ID = 0;
    /// It is on its way back.
    bool inverted = false;

    /// The enemy has come to the point with that index.
    void HandleWaypointCall(int reached);

private:
    void OnStart() override;
};

/// A patrol point: a child of its enemy that tells the patrol when the enemy has come to it.
class AIWaypointCheck : public engine::Component {
public:
    int ID = 0;
    engine::Ref<Enemy> enemy;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    engine::Vec2 post;
};

}  // namespace game
