/*
 * Drives an enemy that either launches homing rockets, with `useBird` set, or fights close up with
 * a blow and a blink behind the hero. Decide tries the blow first, then the blink, then waits or
 * walks. The blow and the shot each start an animation and land later, and only if that animation
 * is still playing, so an interrupted attack does nothing. LateBlink leads straight into
 * BeginBlow, and a hit on the hero ends in Stab.
 */
#include "enemies/types/gorv.h"

#include "enemies/conditions.h"
#include "enemies/projectiles/rocket_bullet.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "hero/character.h"

namespace game {

using namespace engine;

namespace {

constexpr float kBlowRange = 2;
constexpr float kBladeAhead = 4.0f / 3;
constexpr float kCloseEnough = 1.5f;
constexpr float kBackstabFactor = 2;

constexpr float kBlinkRange = 10;
constexpr float kBlinkTime = 0.9f;
/// Keeps a blow from starting while he fades.
constexpr float kBlinkHold = 1;
constexpr float kBlinkLostAt = 25;
constexpr float kBlinkBehind = 1.2f;
constexpr float kBlinkAbove = 0.65f;

constexpr float kBirdClimb = 4;

}  // namespace

DESCRIBE(EnemyGorv, BASE(Shooter),
         FIELDS(fireDamage, fireRate, animationRate, damageTime, blinkEffect, blinksCritEffect, blinksRate, blinksDelay,
                useBird, bullet, bulletDamage, blastDelay, shotDelay, lifeTime),
         METHODS(LateDamage, LateBlink, LateAttack), METHOD_AS("LateDamage____", LateSwing));

void EnemyGorv::OnPhysicsStep() {
    if (HoldWhileCovered() || !IsHeroFree()) return;
    FaceToTarget();
    // During a blow the base step is left out, and he only keeps facing the target.
    if (!IsAnimation("Spell1")) Enemy::OnPhysicsStep();
}

void EnemyGorv::Decide() {
    if (useBird) {
        FaceToTarget();
        return GorvShot();
    }
    // Counted before the cooldown test, so the blink recharges even while he holds after a blow.
    blinksDelay -= Time::Delta();
    if (HoldsDuringCooldown(fireDelay, animationDelay)) return;

    const float distance = DistanceToTarget();
    // At distance 1.5 he strikes if `fireDelay` is over; at 5, or while the blow is not ready, he
    // blinks if `blinksDelay` is over.
    if (distance <= kBlowRange && fireDelay <= 0) return TriggerSpellID1();
    if (distance <= kBlinkRange && blinksDelay <= 0) return TriggerSpellID2();
    if (GapToTarget() < kCloseEnough) return SetState(EnemyAnimaStates::Idle);
    Advance(IsNearGround(Forward()));
}

void EnemyGorv::TriggerSpellID1() {
    if (MayAttack(fireDelay, animationDelay)) BeginBlow();
}

// Leaves out the MayAttack test. LateBlink needs that, because the hold of 1 second was set only
// 0.9 seconds before and may still be running.
void EnemyGorv::BeginBlow() {
    BeginAttack(EnemyAnimaStates::Spell1, "Spell1");
    PlayShot("Attack", true);
    CallAfter("LateDamage", damageTime);
    StartCountdowns();
}

void EnemyGorv::LateDamage() {
    if (!IsAnimation("Spell1")) return;
    if (ReachesHero(kBladeAhead)) {
        Stab();
    } else {
        PlayShot("Miss", false);
    }
    SetState(EnemyAnimaStates::Idle);
}

void EnemyGorv::LateSwing() {
    Log::Info("1111");  // Trace marks: the event has come, and it has come in time.
    if (!IsAnimation("Spell1")) return;
    Log::Info("2222");
    const Hit swing = Swing();
    if (!swing) return PlayShot("Miss", true);
    if (swing.collider->Get<Character>()) return Stab();
    PlayShot("Damage", true);
    // Whatever was struck is not a hero here, so neither the backstab nor its effect applies.
    LandSwing(swing, fireDamage);
}

void EnemyGorv::Stab() {
    Character& hero = *Character::activeCharacter;
    float damage = Buffed(fireDamage);
    PlayShot("Damage", true);
    // Both looking the same way means that he stands behind the hero. Buffs come first and the
    // doubling after, so a buffed 10 becomes 20.
    if (hero.Facing() == Forward()) {
        PlayShot("CritSilence", true);
        blinksCritEffect.Create({.position = hero.Position(), .parent = hero.Owner()});
        damage *= kBackstabFactor;
    }
    hero.CutHealth(Truncate(damage), true);
}

void EnemyGorv::TriggerSpellID2() {
    // Charged at the start, so a blink that LateBlink calls off still costs the full wait.
    blinksDelay = blinksRate;
    SetState(EnemyAnimaStates::Idle);
    fireDelay = animationDelay = kBlinkHold;
    if (blinkEffect) blinkEffect->Play("Down");
    PlayShot("Blink", true);
    CallAfter("LateBlink", kBlinkTime);
}

void EnemyGorv::LateBlink() {
    // Tries again without delay until play resumes, so a pause postpones the blink instead of
    // losing it.
    if (IsPlaySuspended()) return CallAfter("LateBlink", 0);
    const Ref<Character> hero = Character::activeCharacter;
    // Tested anew because he may have been hit, or the hero may have run off, during the fade.
    if (isDead || IsHurtOrStunned() || !hero || Distance(Position(), hero->Position()) >= kBlinkLostAt) return;
    // For a hero at (10, 0) facing (1, 0) this is (8.8, 0.65).
    const Vec2 place = hero->Position() - hero->Facing() * kBlinkBehind + kUp * kBlinkAbove;
    if (!HasRoomAt(place)) return;

    SetPosition(place);
    FaceToTarget();
    if (blinkEffect) blinkEffect->Play("Rise");
    PlayShot("BlinkEnd", true);
    blinksDelay = blinksRate;
    BeginBlow();
}

/// A hero with his back to a wall cannot be got behind.
bool EnemyGorv::HasRoomAt(Vec2 place) const {
    // Takes the height of `place`, so the ray runs level from the hero to the spot behind him and
    // does not catch the floor under his feet. LateBlink has already made sure that there is a
    // hero.
    const Vec2 hero{Character::activeCharacter->Position().x, place.y};
    const Hit between = Physics::Raycast(hero, place - hero, kBlinkBehind, LayerMask::Of({kDefaultLayer}));
    return !IsTagged(between.collider, kGroundTag);
}

void EnemyGorv::GorvShot() {
    _blastDelay -= Time::Delta();
    if (_blastDelay > 0) return;
    TriggerSpellID3();
    _blastDelay = blastDelay;
}

void EnemyGorv::TriggerSpellID3() {
    BeginAttack(EnemyAnimaStates::Spell2, "Spell2");
    CallAfter("LateAttack", shotDelay);
}

void EnemyGorv::LateAttack() {
    if (!IsAnimation("Spell2")) return Log::Info("Not spell2");
    // Comes before the test for a bullet and a hero, so he leaves the casting pose even when
    // nothing is launched.
    SetState(EnemyAnimaStates::Idle);
    SetAnimation("Idle");
    if (!bullet || !Character::activeCharacter) return;

    const Ref<RocketBullet> bird = bullet.CreateAt(Muzzle());
    // The bird sets out level and then curves, since it homes on the hero from its first step.
    bird->Owner().SetUp(Forward());
    bird->damage = Truncate(Buffed(static_cast<float>(bulletDamage)));
    bird->StartRocket(Position() + (Forward() + kUp) * kBirdClimb, Character::activeCharacter->Owner(), lifeTime, true);
}

}  // namespace game
