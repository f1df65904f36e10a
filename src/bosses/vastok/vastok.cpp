/*
 * Runs the boss step by step: it counts his delays down, holds him in the air unless a stun has
 * him, and hands over to the hovering or the sweeping stage by his health. A stun drops him and
 * lays him open. A stun and a scythe hit both set up a leap, which the sweeping stage carries out.
 * Damage that gets through goes to Absorb, which sends part of it back to the hero and raises the
 * share for the next blow.
 */
#include "bosses/vastok/vastok.h"

#include <algorithm>

#include "bosses/vastok/parts.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "foundation/tools/developer_keys.h"
#include "hero/character.h"

namespace game {

using namespace engine;
using enum Enemy::EnemyAnimaStates;

namespace {

constexpr float kFullReturn = 100;
constexpr float kSwingTime = 0.6f;
constexpr float kSwingImpact = 0.4f;
constexpr float kSwingCooldown = 4;
constexpr float kRestAfterSwing = 1;
constexpr float kScytheReach = 2;
constexpr float kLeapTime = 4;
constexpr KeyCode kHalveHealthCheat = KeyCode::T;

}  // namespace

DESCRIBE(BossVastok, BASE(EnemyBoss),
         FIELDS(cooldown, _cooldown, actionTime, maxAttackCount, blastWaves, bulletStagePreff, walkLevel,
                bulletStageTwoPreff, stageTwoLine, escapeEffect, damageTaran, vastokAttackDamage, vastokAttackStun,
                returnDamagePreff),
         STATE(attackCount, currentTakeDamage, isImmortal, IsSweeping), STATICS(vastok),
         METHODS(ClearDamageReturn, TriggerSpellID1, LateDamage_Stage1));

void BossVastok::Validate() const {
    // The largest index used is 7, so a list of 7 entries is still too short and 8 is the least
    // that passes.
    if (std::ssize(points) <= kRightEnd) throw ContentError("points 5, 6 and 7 must be his home and the two ends");
}

void BossVastok::UpdateSpell() {
    // Returning here also freezes his countdowns while the hero is locked.
    if (pauseAction || Hero().lockPlayer) return;
    if (Input::IsHeld(kHalveHealthCheat) && AreCheatKeysOn()) TakeInstantDamage(health / 2);

    // With the hurt countdown cleared in each step, only a stun can make IsHurtOrStunned true for
    // long.
    takeDamageTick = 0;
    vastok = this;
    for (float* countdown : {&_attackDelay, &_returnDelay, &_cooldown}) *countdown -= Time::Delta();
    if (stunTime <= 0) Hover();
    if (!VastokReturnDamage::IsEnabled()) returnDamagePreff.CreateAt(Hero().Position());

    // Health is compared anew in each step with a whole-number half: of 101, he hovers at 51 and
    // sweeps at 50.
    IsSweeping() ? RunSweepingStage() : RunHoveringStage();
}

void BossVastok::Hover() {
    rb->SetType(BodyType::Kinematic);
    rb->SetVelocity({});  // Or he would drift on at the speed of his fall.
}

// With turnRight false, the next sweep heads for the right end first.
void BossVastok::EndRam() {
    damageTaran->SetActive(false);
    turnRight = false;
    attackCount = 1;
}

// Clearing effectUsed lets the next leap make its effect and fling the hero once. The sweeping
// stage does not count escapeDelay down during a stun, so after one the leap still has its full 4
// seconds.
void BossVastok::PrepareLeap() {
    walkLevel = kHighSweep;
    escapeDelay = kLeapTime;
    effectUsed = false;
}

bool BossVastok::CastSpell(int ID) {
    if (ID != 0) SetStateIfGrounded(Idle);
    if (ID != 0 || _cooldown > 0) return false;
    TriggerSpellID1();
    return true;
}

void BossVastok::TriggerSpellID1() {
    if (isDead || _attackDelay > 0) return;
    PlayShot("YdarKosoi", true);
    EndRam();
    _returnDelay = kRestAfterSwing;
    _attackDelay = kSwingCooldown;
    HoldPose(Spell2, kSwingTime);
    SetAnimation("Spell2");
    // The blow lands 0.4 seconds into a pose of 0.6. It is called by name, so renaming the method
    // means changing this string too.
    CallAfter("LateDamage_Stage1", kSwingImpact);
}

void BossVastok::LateDamage_Stage1() {
    FaceToDirection(Hero().Position());
    // Reach is measured at the impact and not at the start of the swing, so a hero who has got 2
    // units away by then is spared.
    if (DistanceToHero() >= kScytheReach) return;
    EndRam();
    PrepareLeap();
    Hero().CutHealth(vastokAttackDamage, true);
    Hero().SetStun(vastokAttackStun);
}

void BossVastok::LieOpen() {
    isImmortal = false;
    ShotLayer();
    ReleasePose();
    EndRam();
}

void BossVastok::TakeInstaStun(float time) {
    if (isDead) return;
    Enemy::TakeInstaStun(time);
    LieOpen();
    PrepareLeap();
    // A dynamic body lets him fall. UpdateSpell skips Hover until the stun is over, and Hover then
    // makes him kinematic again.
    rb->SetType(BodyType::Dynamic);
}

// What comes back is worked out before the percentage rises, so a first blow returns nothing. With
// blows of 25 from a percentage of 0, the first returns 0, the second 6 (25% of 25, cut down) and
// the third 12. The cap of 100 limits the return to the whole blow.
int BossVastok::Absorb(float blow) {
    const int returned = Truncate(currentTakeDamage * 0.01f * blow);
    currentTakeDamage = std::min(currentTakeDamage + blow, kFullReturn);
    return returned;
}

void BossVastok::TakeDamage(int count) {
    if (isDead || isImmortal || stunTime <= 0) return;
    LieOpen();
    // Resistance shrinks only what Absorb counts: at 20, a blow of 50 counts as 40, while the base
    // class is still given 50. At 100 or more the share falls back to 1.
    const float share = 1 - damageResistance / 100;
    const int returned = Absorb(static_cast<float>(count) * (share > 0 ? share : 1));
    Enemy::TakeDamage(count);
    if (returned > 0) Hero().CutHealth(returned, true);
}

// Unlike TakeDamage, this needs no stun and gets past isImmortal.
void BossVastok::TakeInstantDamage(int count) {
    if (isDead) return;
    const int returned = Absorb(static_cast<float>(count));
    Enemy::TakeInstantDamage(count);
    if (returned > 0) Hero().CutHealth(returned, true);
}

void BossVastok::ClearDamageReturn() {
    // The reference is set in UpdateSpell, so before his first active step there is nothing to
    // clear.
    if (vastok) vastok->currentTakeDamage = 0;
}

}  // namespace game
