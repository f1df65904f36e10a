/*
 * Runs two casters that share a melee fallback, BrawlingCaster::Fighter, and choose in Decide
 * between it and their spells. EnemyKelvarin changes roles by one countdown, stunned: above zero
 * it fights, otherwise it casts. EnemyKelvarinCaster goes by the cooldowns of its two spells and
 * the distance to the hero, and animationLock suspends all its decisions for a moment after a
 * cast.
 */
#include "enemies/types/support_casters.h"

#include "hero/character.h"

namespace game {

using namespace engine;

namespace {

constexpr float kBlowRange = 1.2f;
constexpr float kCloseEnough = 0.5f;

constexpr float kFightAfterStun = 15;
constexpr float kFightAfterIdleCast = 5;
/// How much faster a slower gets back to casting, and a casting elder over a stun.
constexpr float kHaste = 10;

constexpr float kCastHold = 1;
constexpr float kOutOfReach = 999;
constexpr float kNever = 999;
/// Hands do not rise this far above the level's zero.
constexpr float kHandCeiling = 3;
constexpr Vec2 kHandOffset{0, -0.3f};

void ShowOnHero(const Template& effect) {
    GameObject& hero = Character::activeCharacter->Owner();
    effect.Create({.position = hero.Position(), .parent = hero});
}

}  // namespace

DESCRIBE(BrawlingCaster, BASE(Enemy), FIELDS(fireDamage2, fireRate2, animationRate2, damageTime), METHODS(LateDamage));
DESCRIBE(EnemyKelvarin, BASE(BrawlingCaster),
         FIELDS(stunned, buffSelf, usableBuffs, chargeCount, chargeDistance, chargeRate, chargeDelay, useSlow, distSlow,
                slowDebuffTime, slowEffect),
         METHOD_AS("LateDamage____", LateSwing));
DESCRIBE(EnemyKelvarinCaster, BASE(BrawlingCaster),
         FIELDS(isUsingBurning, burnEffect, energyBurnCount, minDistance, castTime, isUsingStoneHand, stoneHand,
                stoneHandDelay),
         STATE(animationLock, distance));

void BrawlingCaster::Fighter() {
    if (HoldsDuringCooldown(fireDelay2, animationDelay2)) return;
    FaceToTarget();
    if (DistanceToTarget() <= kBlowRange && fireDelay2 <= 0) return TriggerSpellID2();
    // The goal of 0.5 lies well inside the blow's reach of 1.2, so it does not stop at the very
    // edge of it.
    Approach(kCloseEnough);
}

void BrawlingCaster::TriggerSpellID2() {
    if (!MayAttack(fireDelay2, animationDelay2)) return;
    BeginAttack(EnemyAnimaStates::Spell1, "Spell1");
    CallAfter("LateDamage", damageTime);
    StartBlowCountdowns();
}

void BrawlingCaster::LateDamage() {
    FinishPunch("Spell1", fireDamage2);
}

void EnemyKelvarin::Decide() {
    if (stunned <= 0) return Mage();
    Fighter();
    // A slower counts down ten times as fast: the 15 seconds after a stun pass in 1.5, and the 5
    // after an idle cast in 0.5.
    stunned -= Time::Delta() * (useSlow ? kHaste : 1);
}

void EnemyKelvarin::Mage() {
    if (usableBuffs.empty() && !useSlow) return SetStateIfGrounded(EnemyAnimaStates::Idle);
    if (IsCharging()) return HoldMagePose();

    // Both casts are made before either result is tested; joined in one condition, a slowed hero
    // would keep the allies from their buff.
    const bool hasSlowed = useSlow && Slower();
    const bool hasBuffed = BuffAllies(*this, buffSelf) > 0;
    if (hasSlowed || hasBuffed) {
        chargeDelay = chargeRate;
        HoldMagePose();
    } else {
        // The charge is not restarted here, since nothing was spent on a cast that reached nobody.
        stunned = kFightAfterIdleCast;
    }
}

void EnemyKelvarin::HoldMagePose() {
    if (isGrounded) Pose(EnemyAnimaStates::Spell4, "Shield Buff");
}

bool EnemyKelvarin::Slower() const {
    Character& hero = *Character::activeCharacter;
    if (Distance(Position(), hero.Position()) > distSlow) return false;
    hero.SetSlow(slowDebuffTime);
    ShowOnHero(slowEffect);
    return true;
}

void EnemyKelvarin::LateSwing() {
    FinishSwing(fireDamage2);
}

void EnemyKelvarin::TakeStun(float time, Vec2 pos) {
    TakeStun(time, pos, kStunPush);
}

void EnemyKelvarin::TakeStun(float time, Vec2 pos, float force) {
    // The old value of stunned must be read before the next line refills it. A stun of 2 seconds
    // lasts 0.2 on a casting elder and the full 2 on one who is already fighting.
    Enemy::TakeStun(stunned > 0 ? time : time / kHaste, pos, force);
    stunned = kFightAfterStun;
}

bool EnemyKelvarin::CanSpawnEnemy() {
    return isTriggered && !isFreezed && stunned <= 0;
}

float EnemyKelvarinCaster::distance() const {
    // Without a hero the answer is far beyond the default burn range of 15, which keeps Burn from
    // being reached with nobody to burn.
    return Character::activeCharacter ? Distance(Position(), Character::activeCharacter->Position()) : kOutOfReach;
}

void EnemyKelvarinCaster::Decide() {
    animationLock -= Time::Delta();
    // The spell cooldowns below stand still during the hold, so with castTime at 1 two burns are
    // about 2 seconds apart.
    if (animationLock > 0) return;
    _castTime = isUsingBurning ? _castTime - Time::Delta() : kNever;
    if (isUsingStoneHand && !stoneHand) {
        Log::Warning("a caster has no stone hand to raise");  // Else it would wait for one for ever.
        isUsingStoneHand = false;
    }
    _stoneHandDelay = isUsingStoneHand ? _stoneHandDelay - Time::Delta() : kNever;

    // A burner keeps its place while a burn is ready or the hero is within range. It goes to
    // Fighter when the burn is cooling and he is farther off, unless a hand is due.
    const bool mindsBurning = isUsingBurning && (_castTime <= 0 || distance() <= minDistance);
    if (mindsBurning || _stoneHandDelay <= 0) return Caster();
    Fighter();
}

void EnemyKelvarinCaster::Caster() {
    if (_castTime <= 0 && distance() <= minDistance) return Burn();
    // The countdown stays at or below zero until a hand rises, so one that is due comes up as soon
    // as the hero lands low enough and the last hand is gone.
    if (_stoneHandDelay <= 0 && CanRaiseHand()) return RaiseHand();
    if (State() == EnemyAnimaStates::Walk) SetState(EnemyAnimaStates::Idle);  // Or it would wait walking on the spot.
}

void EnemyKelvarinCaster::Burn() {
    BeginAttack(EnemyAnimaStates::Spell3, "Spell3");
    _castTime = castTime;
    ShowOnHero(burnEffect);
    Character::activeCharacter->CutEnergy(energyBurnCount);
    animationLock = kCastHold;
}

bool EnemyKelvarinCaster::CanRaiseHand() const {
    const Character& hero = *Character::activeCharacter;
    return hero.isGrounded && hero.Position().y < kHandCeiling && stoneHand && !stoneHand->IsActiveSelf();
}

void EnemyKelvarinCaster::RaiseHand() {
    BeginAttack(EnemyAnimaStates::Spell6, "Spell6");
    _stoneHandDelay = stoneHandDelay;
    stoneHand->SetParent(nullptr);  // It is rooted in the ground, wherever the caster goes.
    // The hand is placed before it is activated, so that it does not start at its old spot.
    stoneHand->SetPosition(Character::activeCharacter->Position() + kHandOffset);
    stoneHand->SetActive(true);
    animationLock = kCastHold;
}

void EnemyKelvarinCaster::OnDestroy() {
    // RaiseHand takes the hand out of the caster's hierarchy, so it would otherwise outlive him.
    if (stoneHand) stoneHand->Destroy();
}

}  // namespace game
