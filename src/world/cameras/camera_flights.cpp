/*
 * Flies cameras over a level. HandlyCamera creates a LookBack, which flies out, rests and returns
 * while the hero is locked, and which ends by itself or through SkipCamera. CameraFollow runs
 * alone: it goes to its selected object, turns to the hero there and destroys itself on reaching
 * him.
 */
#include "world/cameras/camera_flights.h"

#include <utility>

#include "hero/scripted_hero.h"
#include "interface/dialogue/skip_prompt.h"
#include "world/hero_contact.h"

namespace game {
using namespace engine;
namespace {

constexpr float kTargetTolerance = 0.01f;
constexpr float kHeroTolerance = 0.1f;

}  // namespace

DESCRIBE(LookBack, FIELDS(posA, posB, speed, pause), STATE(back, lastDistance), METHODS(Begin, End));

void LookBack::Begin() {
    back = false;
    LockHero(true);
}

// Both the normal finish and a skip come through here, so the hero is unlocked either way.
void LookBack::End() {
    UISkip::Break();
    LockHero(false);
    Owner().Destroy();
}

void LookBack::OnFrame() {
    if (back && pause > 0) {
        pause -= Time::Delta();
        return;
    }

    // A leg ends once the distance stops shrinking, so overshooting is harmless: from 0.3 away, a
    // step of 0.8 lands 0.5 past the goal, and 0.5 is not below 0.3.
    const Vec2 toGoal = posB - Position();
    if (toGoal.Length() < lastDistance) {
        lastDistance = toGoal.Length();
        Owner().Translate(toGoal.Normalized() * (speed * Time::Delta()));
    } else if (back) {
        End();
    } else {
        std::swap(posA, posB);
        // The way back starts far from its goal; with the old small distance kept, it would end in
        // its first frame.
        lastDistance = kFarAway;
        back = true;
    }
}

DESCRIBE(HandlyCamera, FIELDS(handlyCameraPreff), STATE(lastCamera), STATICS(handlyCamera),
         METHODS(CreateHandly, SkipCamera));

Ref<LookBack> HandlyCamera::CreateHandly(Vec2 posA, Vec2 posB, float speed, float pause) {
    if (!handlyCamera) return nullptr;
    // The new camera would switch off one that is still flying, which could then never end.
    handlyCamera->SkipCamera();

    const Ref<LookBack> flight = handlyCamera->handlyCameraPreff.CreateAt(posA);
    handlyCamera->lastCamera = flight;
    UISkip::SkipWith(
        [maker = handlyCamera] {
            if (maker) maker->SkipCamera();
        },
        true);
    flight->speed = speed;
    flight->pause = pause;
    flight->posA = posA;
    flight->posB = posB;
    // Locks the hero, so it must follow the SkipCamera above, whose End unlocks him.
    flight->Begin();
    return flight;
}

void HandlyCamera::SkipCamera() {
    if (lastCamera) lastCamera->End();
}

DESCRIBE(CameraFollow, FIELDS(selected, speed, accelerate), STATE(curr_speed, chek));

void CameraFollow::OnFrame() {
    // Added per frame, not per second: from 0.01 to a speed of 5 in steps of 0.01 takes about 500
    // frames, however long they last.
    if (curr_speed < speed) curr_speed += accelerate;
    SetPosition(MoveTowards(Position(), selected->Position(), curr_speed * Time::Delta()));
    Owner().SetDepth(0);

    Vec2 ahead = selected->Position() - Position();
    if (ahead.x > -kTargetTolerance && ahead.y > -kTargetTolerance) TurnToHero();
    // TurnToHero may have changed selected. The old offset, close to zero, would pass the test
    // below and destroy the camera before it set off for the hero.
    ahead = selected->Position() - Position();
    if (chek && ahead.x < kHeroTolerance && ahead.y < kHeroTolerance) Owner().Destroy();
}

void CameraFollow::TurnToHero() {
    const Ref<Character> hero = Character::activeCharacter;
    if (!hero) return;
    selected = hero->Owner();
    hero->HidePlayer(false);
    // Slowing down in every frame would leave it creeping for ever after a hero who runs off to the right.
    if (!chek) curr_speed = kCreep;
    chek = true;
}

}  // namespace game
