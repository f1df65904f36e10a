/*
 * Implements the timed three-hit combo and the plainest fighter that uses it. TriggerSpellID1
 * shows the attack and schedules three hits; ComboHit looks for the hero when each comes due and
 * counts in punchScore those that land. Decide waits out the animation, then boxes, idles or
 * marches by distance.
 */
#include "enemies/hesta/combo.h"

#include "enemies/conditions.h"
#include "engine/physics/physics.h"
#include "hero/character.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFirstHitAt = 0.4f;
constexpr float kSecondHitAt = 0.9f;
constexpr float kThirdHitAt = 1.7f;
constexpr int kFullCombo = 3;

constexpr float kBoxingRange = 2;
constexpr float kBoxingStun = 1;
constexpr float kCloseEnough = 1;
constexpr float kWallReachLeft = 1.1f;
constexpr float kWallReachRight = 1.5f;

}  // namespace

DESCRIBE(ComboHesta, BASE(Enemy), FIELDS(fireDamage, fireRate, fireDelay, animationRate), STATE(punchScore),
         METHODS(LateDamage_Stage1, LateDamage_Stage2, LateDamage_Stage3));
DESCRIBE(EnemyHesta, BASE(ComboHesta));

void ComboHesta::TriggerSpellID1() {
    if (!MayAttack(fireDelay, animationDelay)) return;
    ShowCombo();
    // The count belongs to one combo, so hits of the last one must not carry over.
    punchScore = 0;
    CallAfter("LateDamage_Stage1", kFirstHitAt);
    CallAfter("LateDamage_Stage2", kSecondHitAt);
    CallAfter("LateDamage_Stage3", kThirdHitAt);
    StartCountdowns();
}

void ComboHesta::StunAfterFullCombo(Stage stage, float seconds) const {
    // Hits one and three alone make 2, so there is no stun.
    if (stage == Stage::Finisher && punchScore == kFullCombo) Character::activeCharacter->SetStun(seconds);
}

void ComboHesta::March(float reach) {
    const Hit ahead = Look(Position(), Forward(), reach);
    Advance(IsTagged(ahead.collider, kGroundTag) ? Path::Wall : Path::Free);
}

void EnemyHesta::Decide() {
    CountDown(fireDelay);
    // Until the attack's hold is over she neither turns nor walks, so the hits go the way she
    // faced at the start.
    if (animationDelay > 0) return CountDown(animationDelay);
    FaceToTarget();
    if (DistanceToTarget() <= kBoxingRange) return TriggerSpellID1();
    if (GapToTarget() < kCloseEnough) return SetState(EnemyAnimaStates::Idle);
    March(facedRight ? kWallReachLeft : kWallReachRight);
}

void EnemyHesta::ShowCombo() {
    BeginAttack(EnemyAnimaStates::Spell1);
}

void EnemyHesta::ComboHit(Stage stage) {
    // A stagger changes the state, which voids the hits still due.
    if (State() != EnemyAnimaStates::Spell1) return;
    const Hit hit = Look(Position(), Forward(), kBoxingRange);
    if (!IsTagged(hit.collider, kHeroTag)) return;
    PlayShot("Spell1", true);
    ++punchScore;  // A hit on his shield counts too.

    const Ref<Character> hero = hit.collider->Get<Character>();
    if (!hero) return;
    hero->CutHealth(Truncate(Buffed(fireDamage)), blink || stage == Stage::Finisher);
    StunAfterFullCombo(stage, kBoxingStun);
}

}  // namespace game
