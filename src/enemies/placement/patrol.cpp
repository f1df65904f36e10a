#include "enemies/placement/patrol.h"

#include <algorithm>
#include <cmath>

#include "enemies/enemy.h"

namespace game {

using namespace engine;

namespace {

constexpr float kArrivalGap = 1.2f;

}  // namespace

DESCRIBE(AIWaypoints, FIELDS(enemy, waypoints, cycled, ID), STATE(inverted));
DESCRIBE(AIWaypointCheck, FIELDS(ID));

void AIWaypoints::OnStart() {
    if (!enemy || waypoints.empty()) return RemoveComponent();
    enemy->Unfreeze();
    enemy->SetTarget(waypoints.front());
}

void AIWaypoints::HandleWaypointCall(int reached) {
    if (!enemy) enemy = Get<Enemy>();
    if (!enemy || waypoints.empty()) return RemoveComponent();

    const int next = inverted ? reached - 1 : reached + 1;
    const int last = static_cast<int>(waypoints.size()) - 1;
    if (next < 0 || (next > last && cycled)) {
        inverted = next > last;  // The same point calls again in the next step, and sends the enemy back.
        return;
    }
    ID = std::min(next, last);
    enemy->SetTarget(waypoints[ID]);
}

void AIWaypointCheck::OnStart() {
    post = Position();
}

void AIWaypointCheck::OnPhysicsStep() {
    const Ref<GameObject> parent = Owner().Parent();
    if (!enemy && parent) enemy = parent->Get<Enemy>();
    if (!enemy) return;
    SetPosition(post);  // As a child it would travel with the enemy, and never be reached.
    if (std::abs(enemy->Position().x - post.x) >= kArrivalGap) return;
    if (const Ref<AIWaypoints> patrol = enemy->Get<AIWaypoints>()) patrol->HandleWaypointCall(ID);
}

}  // namespace game
