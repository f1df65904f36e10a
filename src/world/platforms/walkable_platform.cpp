/*
 * Drives a platform along its waypoints and makes the hero and enemies on it its children, so that
 * they travel with it. Each frame checks the holds first, then Steer works out movement and the
 * target, and Move applies the step. The collision callbacks set and clear characterEnter, on
 * which Move's correction of the hero's run depends.
 */
#include "world/platforms/walkable_platform.h"

#include <algorithm>

#include "enemies/conditions.h"
#include "enemies/enemy.h"
#include "engine/physics/body.h"
#include "interface/hud/inventory.h"
#include "world/hero_contact.h"
#include "world/platforms/riders.h"

namespace game {
using namespace engine;
namespace {

constexpr float kHoldAfterPause = 0.12f;
constexpr float kHoldAfterJump = 0.05f;
constexpr float kArrivalDistance = 0.1f;
/// The wobble stops this close to a waypoint, or the platform might never hit it.
constexpr float kCalmDistance = 0.25f;
constexpr float kHeroGravityScale = 3;

/// The hero stands on a circle.
bool IsSolidFoot(const Collider& collider) {
    return !collider.IsTrigger() && (collider.Is<CircleCollider>() || IsEnemyFoot(collider));
}

}  // namespace

DESCRIBE(WalkablePlatform,
         FIELDS(waypoints, ID, ignoreCharacterInfluence, speed, movingAnimator, movingMagnitude, movingTime,
                movingDelay, needCharacter, stop),
         STATE(movement, characterEnter), STATICS(initedStaticArea), METHODS(RestartPoints, RestartPoint));
DESCRIBE(WaypointHandle, FIELDS(target, ID));

void WalkablePlatform::RestartPoints() {
    for (const auto& platform : FindAll<WalkablePlatform>()) platform->RestartPoint();
    initedStaticArea = true;
}

void WalkablePlatform::RestartPoint() {
    if (ignoreCharacterInfluence || waypoints.empty() || !waypoints.front()) return;
    SetPosition(waypoints.front()->Position());
    Owner().SetDepth(waypoints.front()->Depth());
}

void WalkablePlatform::OnStart() {
    if (!ignoreCharacterInfluence && !initedStaticArea) RestartPoints();
}

void WalkablePlatform::OnFrame() {
    if (IsHeldByPause() || waypoints.empty()) return;
    // characterInit stays set when the hero leaves, so a platform that waited for him keeps
    // travelling from then on.
    if (needCharacter && !characterEnter && !characterInit) return;

    movingDelay += Time::Delta();
    // With movingTime at 1 the clock climbs from -1 to 1 and jumps back, so its sign, which Steer
    // reads, changes every second.
    if (movingDelay >= movingTime) movingDelay = -movingTime;
    jumpDelay -= Time::Delta();
    // Steer stands first so that movement and the target stay up to date even while a jump or stop
    // holds the platform.
    if (Steer() && jumpDelay <= 0 && !stop) Move();
}

bool WalkablePlatform::IsHeldByPause() {
    if (UIGameInventory::gameInventory && IsPlaySuspended()) {
        // Refilled on each frame of the pause, so the 0.12 seconds begin to run only when play
        // resumes.
        fluxExit = kHoldAfterPause;
        return true;
    }
    fluxExit -= Time::Delta();
    return fluxExit > 0;
}

bool WalkablePlatform::Steer() {
    const int count = static_cast<int>(waypoints.size());
    const Vec2 toTarget = waypoints[Clamp(ID, 0, count - 1)]->Position() - Position();
    const float distance = toTarget.Length();
    if (distance < kArrivalDistance) ++ID;
    if (ID >= count) {
        // With 3 waypoints, reaching index 2 makes ID 3. After the reversal index 0 is the
        // waypoint it has just reached, so the next frame finds it close by and moves on to 1.
        std::ranges::reverse(waypoints);
        ID = 0;
        return false;
    }

    Vec2 direction = toTarget.Normalized();
    // Added before the speed is applied, so a faster platform also wobbles more strongly.
    if (movingAnimator && distance > kCalmDistance) direction += movingDelay >= 0 ? movingMagnitude : -movingMagnitude;
    movement = direction * speed;
    return true;
}

void WalkablePlatform::Move() {
    const Vec2 step = movement * Time::Delta();
    Owner().Translate(step);
    // Running with the platform is no faster than running on the ground.
    if (IsSameDirection() && characterEnter->isMoving()) characterEnter->Owner().Translate({-step.x, 0});
}

bool WalkablePlatform::IsSameDirection() const {
    // A platform going straight up or down matches neither side. Without a carried hero the answer
    // is false, which lets Move use characterEnter unchecked.
    return characterEnter && (characterEnter->facedRight() ? movement.x > 0 : movement.x < 0);
}

// Leaves the parent link alone, so OnCollisionExit releases the hero separately.
void WalkablePlatform::Flush() {
    if (!characterEnter) return;
    characterEnter->physics->SetType(BodyType::Dynamic);
    characterEnter->physics->gravityScale = kHeroGravityScale;
    characterEnter = nullptr;
}

void WalkablePlatform::FlushJump() {
    jumpDelay = kHoldAfterJump;
}

void WalkablePlatform::OnCollisionEnter(Collider& other) {
    if (!IsSolidFoot(other)) return;
    // Only a hero higher than the platform's position is taken on, so bumping into it from below
    // does not count.
    if (const auto hero = HeroOf(other); hero && !characterEnter && hero->Position().y > Position().y) {
        characterInit = true;
        characterEnter = hero;
        hero->Owner().SetParent(Owner());
    }
    if (IsEnemyFoot(other)) other.Owner().SetParent(Owner());
}

void WalkablePlatform::OnCollisionExit(Collider& other) {
    if (!IsSolidFoot(other)) return;
    if (HeroOf(other)) Flush();
    ReleaseRider(Owner(), other.Owner());
}

void WalkablePlatform::OnTriggerEnter(Collider& other) {
    if (IsEnemyFoot(other)) other.Owner().SetParent(Owner());
}

void WalkablePlatform::OnTriggerExit(Collider& other) {
    if (IsEnemyFoot(other)) ReleaseRider(Owner(), other.Owner());
}

void WalkablePlatform::OnDestroy() {
    // Riders still attached would be destroyed along with their parent.
    ReleaseRiders(Owner());
}

}  // namespace game
