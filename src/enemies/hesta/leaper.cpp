/*
 * Runs a Hesta that fights with a combo, a rush and a leap. Leap fixes the aim once; from then on
 * UseJumpWalk takes over the deciding steps, carrying her in two straight legs up to highPoint and
 * down to bestPoint, until Land gives the body back to physics and strikes. While useJump is set,
 * ordinary blows and stuns with a push are ignored. The trigger component at the end passes the
 * hero it meets on to her.
 */
#include "enemies/hesta/leaper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "enemies/conditions.h"
#include "engine/physics/physics.h"
#include "hero/character.h"
#include "survival/survival.h"
#include "world/effects/afterimage.h"
#include "world/water/kill_zone.h"

namespace game {

using namespace engine;

namespace {

constexpr float kComboRange = 1.2f;
constexpr float kCloseEnough = 0.5f;
constexpr float kRushStun = 2;
constexpr float kRushToss = 10;

constexpr float kLeapRange = 10;
/// The top of the leap lies this share of the way along, and this far above the higher end.
constexpr float kTopAlong = 0.75f;
constexpr float kTopHeight = 1.8f;
constexpr float kRiseSpeed = 6;
constexpr float kDiveSpeed = 8;
constexpr float kLandingReach = 2;
constexpr Vec2 kWaveOffset{0, -2.0f / 3};

bool IsHardStory() {
    return IsHardGame() && !Survival::isSurvivalLevel();
}

}  // namespace

DESCRIBE(EnemyHestaFighter, BASE(RushingHesta),
         FIELDS(disableDamage, jumpSpellEnabled, jumpDamage, Crutilkastan, jumpTime, jumpCastDelay, dopplerEffect,
                fallingDistance),
         STATE(useJump, overlapHeight), METHODS(JumpCheck), METHOD_AS("LateDamage_Stage1____", LateFirstSwing),
         METHOD_AS("LateDamage_Stage2____", LateSwing), METHOD_AS("LateDamage_Stage3_____", LateSwing));
DESCRIBE(DisableReaction, FIELDS(hesta));

void EnemyHestaFighter::OnPhysicsStep() {
    FixedStep();
    jumpCastDelay -= Time::Delta();
    // A frozen enemy that is no boss is stopped in BreakStage and never reaches the rush code, so
    // the rush has to be ended here.
    if (isFreezed && IsChargingOrRushing()) DisableSpellID3();
    if (!BreakStage()) Fighter();
}

void EnemyHestaFighter::Fighter() {
    FaceToTarget();
    // The flight goes before any attack, since it has to reach Land, which makes the body Dynamic
    // again.
    if (useJump) return UseJumpWalk();
    jumpCastDelay -= Time::Delta();
    if (HoldsBeforeCooldown(fireDelay, animationDelay) || ChargesOrRushes()) return;
    if (DistanceToTarget() <= kComboRange) TriggerSpellID1();
    CloseIn();
}

bool EnemyHestaFighter::ChargesOrRushes() {
    // A charge once begun goes on even if the opening closes.
    if (!HasOpeningForRush() && !IsCharging()) {
        disableDelay -= Time::Delta();
    } else if (Charges()) {
        return true;
    }
    // Past this point no charge goes on, so what it had gathered is dropped.
    disableChargeDelay = 0;
    if (!IsRushing()) return false;
    DisableWalk();
    return true;
}

void EnemyHestaFighter::CloseIn() {
    if (GapToTarget() < kCloseEnough) return SetStateIfGrounded(EnemyAnimaStates::Idle);
    const Path path = IsNearGround(Forward());
    // Tried before the path is obeyed, so she can leap at a hero on a platform, for whom the path
    // is NoHero.
    if (CanLeap()) return Leap();
    if (path == Path::NoHero) return Pose(EnemyAnimaStates::Idle, "Idle");
    Advance(path);
}

bool EnemyHestaFighter::CanLeap() const {
    Character& hero = *Character::activeCharacter;
    return jumpSpellEnabled && jumpCastDelay <= 0 && Distance(hero.Position(), Position()) < kLeapRange &&
           hero.grounded();
}

void EnemyHestaFighter::Leap() {
    jumpCastDelay = jumpTime;
    BeginLeg();
    bestPoint = Character::activeCharacter->Position() + kUp;
    // From (0, 0) to a bestPoint of (8, 2), the top is at x 6 and at y 1 + 2 + 1.8 = 4.8.
    highPoint = {Lerp(startPoint.x, bestPoint.x, kTopAlong),
                 std::abs(bestPoint.y - startPoint.y) / 2 + std::max(startPoint.y, bestPoint.y) + kTopHeight};
    stayPos = bestPoint + kWaveOffset;
    jumpEarthRate = 0;
    dopplerEffect->useEffect = true;
    PlayShot("GroundBreak", false);
    useJump = true;
}

void EnemyHestaFighter::BeginLeg() {
    startPoint = Position();
    // The largest value makes the first step of a leg count as progress.
    lastDistance = std::numeric_limits<float>::max();
    fallingSound = false;
}

void EnemyHestaFighter::UseJumpWalk() {
    FaceToDirection(bestPoint);
    // Kinematic keeps gravity from bending the path, which SetPosition alone decides.
    rb->SetType(BodyType::Kinematic);
    rb->SetVelocity({});
    SetAnimation(overlapHeight ? "Spell7" : "Spell6");

    const Vec2 end = overlapHeight ? bestPoint : highPoint;
    const float flightSpeed = overlapHeight ? kDiveSpeed : kRiseSpeed;
    // The direction runs from the start of the leg, not from where she is, so she flies on past
    // the end rather than turning back.
    SetPosition(Position() + (end - startPoint).Normalized() * flightSpeed * Time::Delta());

    const float remaining = Distance(Position(), end);
    if (overlapHeight && remaining <= fallingDistance && !fallingSound) {
        fallingSound = true;
        PlayShot("FallingBreak", false);
    }
    // The leg is over once the distance grows. With steps of 0.12 and 0.1 left, she passes the end
    // by 0.02, then by 0.14, and that step ends it.
    if (remaining < lastDistance) {
        lastDistance = remaining;
    } else if (overlapHeight) {
        Land();
    } else {
        overlapHeight = true;
        BeginLeg();
    }
}

void EnemyHestaFighter::Land() {
    useJump = overlapHeight = false;
    jumpCastDelay = jumpTime;
    dopplerEffect->useEffect = false;
    rb->SetType(BodyType::Dynamic);
    EarthVolume();

    Character& hero = *Character::activeCharacter;
    // Measured anew on landing: a hero who has got 2 or more away takes neither stun nor damage.
    if (Distance(hero.Position(), Position()) >= kLandingReach) return;
    if (IsHardGame()) hero.SetStun(Crutilkastan);
    hero.CutHealth(Truncate(jumpDamage), true);
}

void EnemyHestaFighter::JumpCheck() {
    if (!isGrounded) return SetState(EnemyAnimaStates::Spell2);
    jumpCastDelay = 0;
    jumpEarthRate = 1;
    PlayShot("FallingBreak", false);
    EarthVolume();
}

void EnemyHestaFighter::ComboSwing(bool notesShield) {
    if (!IsAnimation("Spell1")) return;
    const Hit swing = Swing();
    if (!swing) return SetState(EnemyAnimaStates::Idle);
    PlayShot("Spell1", true);
    ++punchScore;
    if (!LandSwing(swing, fireDamage) && notesShield) Log::Info("Shield push");
}

bool EnemyHestaFighter::FullComboStuns() const {
    return IsHardStory();
}

bool EnemyHestaFighter::IsSafeFooting(const Collider& floor) const {
    return !floor.Get<Diechar>();
}

void EnemyHestaFighter::DisableReaction(Character& character) const {
    if (IsHardStory()) character.SetStunWithPush(kRushStun, kUp, kRushToss);
    character.CutHealth(Truncate(disableDamage), true);
}

void EnemyHestaFighter::TakeDamage(int count) {
    if (isDead || useJump) return;
    if (IsRushing()) DisableSpellID3();
    // A blow stops a rush and is then weighed, whereas one during the charge does no harm.
    if (!IsCharging()) Enemy::TakeDamage(count);
}

void EnemyHestaFighter::TakeDamagePunch(int count) {
    TakeDamage(count);
}

void EnemyHestaFighter::TakeInstantDamage(int count) {
    if (isDead) return;
    if (IsRushing()) DisableSpellID3();
    if (!IsCharging()) Enemy::TakeInstantDamage(count);
}

void EnemyHestaFighter::TakeStun(float time, Vec2 pos) {
    // Goes to her own longer form, so that its checks apply; Enemy's short form would pass them
    // by.
    TakeStun(time, pos, kStunPush);
}

void EnemyHestaFighter::TakeStun(float time, Vec2 pos, float force) {
    if (isDead || useJump || IsRushing()) return;
    if (IsCharging()) DisableSpellID3();
    Enemy::TakeStun(time, pos, force);
}

void EnemyHestaFighter::TakeInstaStun(float time) {
    if (IsChargingOrRushing()) DisableSpellID3();
    Enemy::TakeInstaStun(time);
}

bool EnemyHestaFighter::OnShieldReaction() {
    return IsChargingOrRushing();
}

void EnemyHestaFighter::OnDestroyEnemy() {
    RushingHesta::OnDestroyEnemy();
    // Death in mid-leap never reaches Land, which would have switched this off.
    dopplerEffect->useEffect = false;
}

void DisableReaction::OnTriggerEnter(Collider& other) {
    // Looked up on the parent at the first touch and kept.
    if (!hesta && Owner().Parent()) hesta = Owner().Parent()->Get<EnemyHestaFighter>();
    const Ref<Character> hero = other.Get<Character>();
    if (hesta && hero) hesta->DisableReaction(*hero);
}

}  // namespace game
