/*
 * Runs three kinds of platform that move, sink or fade. Platformscen heads for the waypoint in ID
 * on each frame, but picks the next one only when HandleWaypoint is called; riders become its
 * children in OnTriggerStay and are freed when they leave or the platform is destroyed.
 * PlatformDrowning keeps one clock that runs both ways, then moves the platform and its picture
 * separately. InvisiblePlatforms lets the animation now playing decide whether a fade may begin.
 */
#include "world/platforms/special_platforms.h"

#include <cmath>

#include "enemies/conditions.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "hero/character.h"
#include "world/platforms/riders.h"

namespace game {
using namespace engine;
namespace {

constexpr Vec2 kSurface{0, 0.75f};
constexpr float kStandingReach = 1;
constexpr float kSinkSpeed = 0.5f;
constexpr float kBobHeight = 0.15f;
constexpr double kBobPeriod = 2;
constexpr float kBobEasing = 10;

constexpr Vec2 kRevealCentre{0, 0.5f};
constexpr float kRevealRadius = 1;

/// Runs evenly from 0 to 1 and back, once a period.
float BobPhase() {
    // With a period of 2, time 0 gives 0, 0.5 gives 0.5, 1 gives 1 and 1.5 gives 0.5 again.
    return static_cast<float>(1 - std::abs(2 * std::fmod(Time::Now(), kBobPeriod) / kBobPeriod - 1));
}

}  // namespace

DESCRIBE(Platformscen, FIELDS(waypoints, ID, ignoreCharacterInfluence, speed, inverted, catchTime), STATE(catchDelay),
         STATICS(initedStaticArea), METHODS(RestartPoints, RestartPoint, HandleWaypoint));

void Platformscen::RestartPoints() {
    for (const auto& platform : FindAll<Platformscen>()) platform->RestartPoint();
    initedStaticArea = true;
}

void Platformscen::RestartPoint() {
    if (!ignoreCharacterInfluence && !waypoints.empty()) SetPosition(waypoints.front()->Position());
}

void Platformscen::HandleWaypoint(int reached) {
    const int last = static_cast<int>(waypoints.size()) - 1;
    ID = inverted ? reached - 1 : reached + 1;
    // With 3 waypoints, reaching 2 on the way up gives 3, which is cut back to 2 as the direction
    // turns. A second call with 2 then gives 1.
    if (ID > last) {
        ID = last;
        inverted = true;
    }
    // The lower end turns and moves on in one call: reaching 0 gives -1 and then 1. With a single
    // waypoint that 1 lies past the end, which the clamp in OnFrame absorbs.
    if (ID < 0) {
        ID = 1;
        inverted = false;
    }
}

void Platformscen::OnStart() {
    // The first platform to get here resets all that take part, and the static flag keeps later
    // ones from doing it again.
    if (!ignoreCharacterInfluence && !initedStaticArea) RestartPoints();
}

void Platformscen::OnFrame() {
    catchDelay = 0;
    const Ref<Character> hero = Character::activeCharacter;
    if (waypoints.empty() || (!ignoreCharacterInfluence && (!hero || hero->isDead))) return;

    const Vec2 target = waypoints[Clamp(ID, 0, static_cast<int>(waypoints.size()) - 1)]->Position();
    // Stopping on the waypoint, not stepping to and fro across it, spares the rider a shaking.
    Owner().Translate(MoveTowards(Position(), target, speed * Time::Delta()) - Position());
}

void Platformscen::OnTriggerStay(Collider& other) {
    GameObject& rider = other.Owner();
    if (catchDelay > 0 || !CanRide(rider) || rider.Parent() == &Owner()) return;
    // A platform's grip would end a jump that is only passing up through the deck.
    const Ref<Body> body = other.AttachedBody();
    // A rider lifted by the platform may rise as fast as it does, so that much still counts as
    // standing. One refused now is tried again on a later stay.
    if (!body || body->Velocity().y <= speed) rider.SetParent(Owner());
}

void Platformscen::OnTriggerExit(Collider& other) {
    if (!CanRide(other.Owner())) return;
    catchDelay = catchTime;
    ReleaseRider(Owner(), other.Owner());
}

void Platformscen::OnDestroy() {
    ReleaseRiders(Owner());
}

DESCRIBE(PlatformDrowning, FIELDS(platformObject, isSwimming, timeToDrow),
         STATE(drowDelay, isStanding, startPosition, isStartPosition));

void PlatformDrowning::OnPhysicsStep() {
    const Ref<Character> hero = Character::activeCharacter;
    // The clock runs on under the pause window and the bag, and a hero held still there must not be sunk meanwhile.
    if (!hero || IsPlaySuspended()) return;

    if (isSwimming || !isStanding) isStanding = Distance(hero->Position(), Position() + kSurface) < kStandingReach;
    // With timeToDrow at 1, a second without the hero fills the hold to 1. Standing for 3 seconds
    // then ends at -1, not -2, so a second after he leaves a swimming platform it is back at 0.
    drowDelay = Clamp(drowDelay + (isStanding ? -Time::Delta() : Time::Delta()), -timeToDrow, timeToDrow);
    SinkOrRise();
    Bob();
}

void PlatformDrowning::SinkOrRise() {
    const Vec2 rise = kUp * (kSinkSpeed * Time::Delta());
    if (isStanding) {
        if (drowDelay <= 0) SetPosition(Position() - rise);
    } else if (isSwimming) {
        const Vec2 risen = Position() + rise;
        // The cap puts it exactly on startPosition. isStartPosition compares for equality, so
        // stopping just beside it would keep the picture from bobbing.
        SetPosition(risen.y > startPosition.y ? startPosition : risen);
    }
}

void PlatformDrowning::Bob() {
    const Vec2 goal = isStartPosition() && !isStanding ? kUp * (kBobHeight * BobPhase()) : Vec2();
    platformObject->SetLocalPosition(Lerp(platformObject->LocalPosition(), goal, kBobEasing * Time::Delta()));
}

DESCRIBE(InvisiblePlatforms, FIELDS(anim, mask), STATE(overlap), METHODS(CheckOverlap, IsAnimation, SimpleMethod));

void InvisiblePlatforms::CheckOverlap(Vec2 point) {
    overlap = static_cast<bool>(Physics::OverlapCircle(point, kRevealRadius, mask));
}

bool InvisiblePlatforms::IsAnimation(const std::string& name) const {
    return anim->IsPlaying(name);
}

void InvisiblePlatforms::SimpleMethod() {
    // A call while it is hiding or hidden must not start the fade again.
    if (!IsAnimation("OnHidden") && !IsAnimation("HiddenIdle")) anim->Play("OnHidden");
}

void InvisiblePlatforms::OnPhysicsStep() {
    // Measured afresh on each step, so a visitor who comes and goes during a fade changes nothing:
    // what counts is who is there at the next idle.
    CheckOverlap(Position() + kRevealCentre);
    if (overlap && IsAnimation("HiddenIdle")) anim->Play("OnVisible");
    if (!overlap && IsAnimation("VisibleIdle")) anim->Play("OnHidden");
}

}  // namespace game
