/*
 * Drives a combo, a charged rush and a shockwave. Charges() fills disableChargeDelay and then
 * calls TriggerSpellID3(), which takes the body out of physics; from there DisableWalk() moves it
 * by hand, leg by leg, until NextLeg() runs out of legs. DisableSpellID3() gives the body back to
 * physics and zeroes the leg, step and charge counters. Charge and rush both show Spell3, so only
 * the counters tell them apart.
 */
#include "enemies/hesta/rusher.h"

#include <cmath>

#include "enemies/conditions.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"

namespace game {

using namespace engine;

namespace {

constexpr float kRushRange = 6;
constexpr float kSameFloor = 1;
constexpr float kLedgeAhead = 0.5f;
constexpr float kLedgeDepth = 2;
constexpr float kWallSight = 5;
constexpr float kWallReach = 1.5f;

constexpr float kWaveSpacing = 1.0f / 3;
constexpr float kWavePeriod = 0.075f;
constexpr float kFirstWaveScale = 0.8f;
constexpr float kWaveGrowth = 0.1f;

}  // namespace

DESCRIBE(RushingHesta, BASE(ComboHesta),
         FIELDS(disableDetector, disableChargeTime, disableSpeed, _stage_steps, disableRate, disableDelay,
                disableАnimationRate, earthEffect, jumpEarthVolume),
         STATE(disableChargeDelay, disableАnimationDelay), METHODS(EarthVolume));

void RushingHesta::Validate() const {
    // DisableWalk() indexes the list by the current leg without a check, so an empty one would be
    // read out of bounds.
    if (_stage_steps.empty()) throw ContentError("a rush needs at least one leg");
}

void RushingHesta::ShowCombo() {
    BeginAttack(EnemyAnimaStates::Spell1, "Spell1");
}

void RushingHesta::ComboHit(Stage stage) {
    if (!IsAnimation("Spell1")) return;
    if (Punch(fireDamage)) {
        ++punchScore;
        if (FullComboStuns()) StunAfterFullCombo(stage, kComboStun);
    }
    if (stage == Stage::Finisher) SetState(EnemyAnimaStates::Idle);
}

bool RushingHesta::HasOpeningForRush() const {
    const bool isLevel = std::abs(target->Position().y - Position().y) < kSameFloor;
    return disableDelay <= 0 && isLevel && DistanceToTarget() < kRushRange;
}

bool RushingHesta::Charges() {
    if (disableChargeDelay >= disableChargeTime) {
        TriggerSpellID3();
        return false;
    }
    SetState(EnemyAnimaStates::Spell3);
    disableChargeDelay += Time::Delta();
    return true;
}

void RushingHesta::TriggerSpellID3() {
    SetState(EnemyAnimaStates::Spell3);
    disableDelay = disableRate;
    disableАnimationDelay = disableАnimationRate;
    disableDetector->SetActive(true);
    rb->SetVelocity({});
    // Once out of the simulation it is not stopped by walls or held by floors, so IsLegBlocked()
    // has to look for both.
    rb->SetType(BodyType::Kinematic);
    rb->SetSimulated(false);
}

void RushingHesta::DisableWalk() {
    SetState(EnemyAnimaStates::Spell3);
    disableАnimationDelay = disableАnimationRate;
    // The step that finds a leg used up already strides along the next. With 25, 50, 25 and
    // nothing in the way, the first leg has 25 strides and the second 51.
    if (_disWalkCountID < _stage_steps[_disWalkSideID]) {
        ++_disWalkCountID;
    } else {
        NextLeg();
    }
    const Vec2 course = _disWalkSideID % 2 == 0 ? kLeft : kRight;
    // NextLeg() may just have ended the rush and restored the sprite, which must then keep its
    // side.
    if (IsRushing()) sp->flipX = course == kLeft;  // Only its looks: where it faces is not the rush's business.
    if (IsLegBlocked(course)) return NextLeg();
    const float stride = disableSpeed * GetBuffValue(EnemyBuffs::MotionSpeed) * Time::Delta();
    SetPosition(MoveTowards(Position(), Position() + course, stride));
}

void RushingHesta::NextLeg() {
    _disWalkCountID = 0;
    if (++_disWalkSideID >= std::ssize(_stage_steps)) DisableSpellID3();
}

bool RushingHesta::IsLegBlocked(Vec2 course) {
    const Hit floor = Look(Position() + course * kLedgeAhead, kDown, kLedgeDepth);
    if (!floor || !IsSafeFooting(*floor.collider)) return true;
    const Hit wall = Look(Position() + course, course, kWallSight);
    if (!IsTagged(wall.collider, kGroundTag)) return false;
    // The look starts 1 unit ahead, but the reach of 1.5 is measured from the body. On the way
    // right and off the ground, a wall seen farther off blocks too.
    return Distance(wall.point, Position()) <= kWallReach || (course == kRight && !isGrounded);
}

void RushingHesta::DisableSpellID3() {
    _disWalkSideID = _disWalkCountID = 0;
    disableChargeDelay = 0;
    disableDelay = disableRate;
    disableАnimationDelay = 0;
    disableDetector->SetActive(false);
    rb->SetType(BodyType::Dynamic);
    rb->SetSimulated(true);
    sp->flipX = facedRight;
    SetState(EnemyAnimaStates::Idle);
}

// The index sets both distance and size: pair 0 rises at stayPos at 0.8 of its scale, pair 5 lies
// 5/3 units out at 1.3. With jumpEarthVolume at 5 that makes six pairs. The index is left past the
// end, so a new shockwave needs it back at 0.
void RushingHesta::EarthVolume() {
    for (const Vec2 side : {kLeft, kRight}) {
        const Ref<GameObject> wave = earthEffect.CreateAt(stayPos + side * jumpEarthRate * kWaveSpacing);
        if (wave) wave->SetLocalScale(wave->LocalScale() * (kFirstWaveScale + jumpEarthRate * kWaveGrowth));
    }
    if (++jumpEarthRate <= jumpEarthVolume) CallAfter("EarthVolume", kWavePeriod);
}

/// A corpse hurts nobody.
void RushingHesta::OnDestroyEnemy() {
    disableDetector->SetActive(false);
}

}  // namespace game
