/*
 * Directs Brisel's fight: each update passes the pause, her speech and the change of aura before
 * it reaches the current aura. A bird that hits her calls SwitchAura, which ends the old aura and
 * starts a countdown, and IsSwitchingAura moves auraID on when that has run out. auraTime is the
 * clock that the auras share, and it stands still while she talks or draws. Damage taken from
 * close by is added up until it sends a wave, which in turn makes her talk.
 */
#include "bosses/brisel/brisel.h"

#include <utility>

#include "bosses/brisel/attacks.h"
#include "bosses/brisel/bird.h"
#include "bosses/brisel/displays.h"
#include "enemies/conditions.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "foundation/tools/developer_keys.h"
#include "hero/character.h"

namespace game {

using namespace engine;

namespace {

constexpr float kHardStageBelow = 50;
constexpr int kFramesPerGroundProbe = 5;
constexpr Vec2 kHem{0, -0.6f};
constexpr float kHemRadius = 0.5f;
constexpr Vec2 kFarAway{9000, 9000};
constexpr float kNewBirdSlowTime = 0.1f;
constexpr int kFutilePunchEnergy = 5;
// The wave starts to her right because it rolls left, past her place.
constexpr float kWaveStartBehind = 10;
constexpr KeyCode kHurtCheat = KeyCode::MouseMiddle;
constexpr int kCheatDamage = 10;

}  // namespace

DESCRIBE(BossBrisel, BASE(EnemyBoss),
         FIELDS(resistanceMultiply, resistanceHardRate, resistanceRange, stoneHandPreff, stoneHandDamage, minHandY,
                timeToHandAttack, delayToHandAttack, timeToSecondHand, stoneHandDistance),
         FIELDS(damageEffect, damageMultiply, damageHardRate, damageRange, silenceTime),
         FIELDS(energyBurnEffect, energyBurnMultiply, energyBurnRange, lifeCrate, lifeCrates),
         FIELDS(blastPreff, maxBlastY, blastRange, blastSteps, blastDamage, blastCount, timeToBlast, delayToBlast,
                delayToSpeechBlast, briselSpeechList, timeSlowBirds, cratePreff, cratesCount, cratesFallXRandom,
                rootPreff, timeToRootAfterBlast, minRootY, rootRange, rootSteps, rootDamage, rootPerRootDelay),
         FIELDS(auraID, auraSwitched, timeToSwitchAura, magicCircle, auraEffects, briselNumbersPreff, birdPreff, birds,
                gorvSpawnPoint, birdPointsStage1, birdPointsStage2),
         FIELDS(knocEffect, rangeToKnocback, damageToKnocback, knocbackSpeech, knocbackSpeechTime, speechTime,
                closeFightDamage),
         STATE(auraTime, delayToSwitchAura, accumDamage, HardStage), STATICS(bossBrisel),
         METHODS(SwitchAura, ExitAura01, ExitAura02, ExitAura03, CreateSpeech, ThrowCrates));

void BossBrisel::Validate() const {
    // RunAura indexes auraEffects with each aura's number, so a shorter list would be read past
    // its end.
    if (std::ssize(auraEffects) != kAuraCount) throw ContentError("auraEffects needs one object for each aura");
    if (auraID < 0 || auraID >= kAuraCount) throw ContentError("auraID must be 0, 1 or 2");
    // Ticks divides by the period it is given, so a range of zero would break the count.
    if (resistanceRange <= 0 || damageRange <= 0 || energyBurnRange <= 0) {
        throw ContentError("the range of an aura must be above zero");
    }
}

// The flag latches, so healing back above half does not end the hard stage. At exactly 50 percent
// it has not begun yet.
bool BossBrisel::HardStage() {
    if (HealthPercent() < kHardStageBelow) overlapStage = true;
    return overlapStage;
}

void BossBrisel::UpdateSpell() {
    // Set before the return below, so that her animation freezes during a suspension too.
    anim->speed = IsPlaySuspended() ? 0 : 1;
    if (IsPlaySuspended() || pauseAction) return;
    // Probing on one frame in five saves physics queries. The result is only ever set to true
    // here.
    if (Time::FrameCount() % kFramesPerGroundProbe == 0 &&
        Physics::OverlapCircle(Position() + kHem, kHemRadius, LayerMask::Of({kDefaultLayer}))) {
        isGrounded = true;
    }
    WarmUpBlast();

    speechTime -= Time::Delta();
    // Leaving here also holds up a change of aura, since its countdown runs further down.
    if (speechTime > 0) return;
    if (!BriselNumbers::IsEnabled())
        briselNumbersPreff.Create({.position = Hero().Position(), .parent = Hero().Owner()});
    if (IsSwitchingAura()) return;

    target = Hero().Owner();
    FaceToTarget();
    if (Input::WentUp(kHurtCheat) && AreCheatKeysOn()) TakeDamage(kCheatDamage);
    auraTime += Time::Delta();
    takeDamageTick = 0;
    // The wave, the birds and the helpers find her through this reference, which is first set once
    // she gets past her speech and the first change.
    bossBrisel = this;
    ReplaceBirds();
    RunAura();
}

/// One column fires where nobody sees it, so that the first real blast finds everything loaded.
void BossBrisel::WarmUpBlast() {
    if (!std::exchange(isBossLoaded, true)) blastPreff.CreateAt(kFarAway);
}

void BossBrisel::SwitchAura() {
    // A second bird that arrives while she is drawing changes nothing, so no aura is skipped.
    if (delayToSwitchAura > 0) return;
    auraSwitched = false;
    // The clock and the old aura's counter have to restart together. A counter left at 3 would
    // keep Ticks silent until the fourth period of a later round.
    auraTime = 0;
    delayToSwitchAura = timeToSwitchAura;
    magicCircle->SetActive(true);
    PlayShot("SStage", false);
    // auraID still names the aura that is ending, because IsSwitchingAura moves it on later.
    if (auraID == kStone) ExitAura01();
    if (auraID == kBlack) ExitAura02();
    if (auraID == kBlue) ExitAura03();
}

bool BossBrisel::IsSwitchingAura() {
    delayToSwitchAura -= Time::Delta();
    if (delayToSwitchAura > 0) {
        Pose(EnemyAnimaStates::Spell2, "Spell02");
        return true;
    }
    // This runs once per change. It also runs at the start if auraSwitched is false, so a fight
    // set to aura 0 opens with aura 1. After aura 2 the remainder leads back to 0.
    if (!std::exchange(auraSwitched, true)) {
        magicCircle->SetActive(false);
        auraID = (auraID + 1) % kAuraCount;
        Pose(EnemyAnimaStates::Idle, "Idle");
    }
    return false;
}

// The positions are copied, so a bird keeps the circuit it was given, even when the hard stage
// begins during its flight.
std::vector<Vec2> BossBrisel::GetBirdPoints() const {
    std::vector<Vec2> circuit;
    for (const Ref<GameObject>& point : overlapStage ? birdPointsStage2 : birdPointsStage1) {
        circuit.push_back(point->Position());
    }
    return circuit;
}

void BossBrisel::ReplaceBirds() {
    for (Ref<BriselGorvBird>& bird : birds) {
        if (bird) continue;
        bird = birdPreff.CreateAt(gorvSpawnPoint->Position());
        bird->points = GetBirdPoints();
        // The starting point is drawn from the bird's own points, so they have to be set first.
        bird->currentPoint = DrawAllButLast(bird->points);
        bird->timeSlowBirds = kNewBirdSlowTime;
    }
}

void BossBrisel::RunAura() {
    for (int aura = 0; aura < kAuraCount; ++aura) auraEffects[aura]->SetActive(aura == auraID);
    if (auraID == kStone) RunStoneAura();
    if (auraID == kBlack) RunBlackAura();
    if (auraID == kBlue) RunBlueAura();
}

bool BossBrisel::Ticks(int& counter, float period) const {
    // Rounding puts the first tick at half a period: with 5 seconds they come at about 2.5, 7.5
    // and 12.5. If several periods pass at once, the counter jumps and a single tick is reported.
    const int ticks = RoundToInt(auraTime / period);
    if (ticks <= counter) return false;
    counter = ticks;
    return true;
}

void BossBrisel::TakeDamage(int count) {
    if (isDead) return;
    Log::Info("Income damage: {}", count);
    const float blow = static_cast<float>(count);
    // At a resistance of 25 percent a blow of 20 becomes 20 - 5 = 15. Outside the stone aura it
    // lands in full.
    const int amount = auraID == kStone ? RoundToInt(blow - StoneResistance(auraTime) * 0.01f * blow) : count;
    Log::Info("Cleanup damage: {}", amount);
    Enemy::TakeDamage(amount);
    // What counts towards the wave is the reduced amount, and only when the hero is near.
    if (DistanceToHero() <= rangeToKnocback) NoteCloseDamage(amount);
}

void BossBrisel::TakeDamagePunch(int count) {
    // A futile punch returns here, so it does not count towards the wave either.
    if (!closeFightDamage) return Hero().CutEnergy(kFutilePunchEnergy);
    Enemy::TakeDamagePunch(count);
    NoteCloseDamage(count);
}

/// The blow that kills her sends no wave, and two waves would fight over the hero.
void BossBrisel::NoteCloseDamage(int amount) {
    accumDamage += amount;
    // The sum keeps growing while a wave is about, so the next close blow after it has gone can
    // send another.
    if (accumDamage < damageToKnocback || isDead || FindFirst<BriselKnocback>()) return;
    // The excess is dropped: with a limit of 25, three blows of 10 send a wave, and the count
    // starts again at 0, not 5.
    accumDamage = 0;
    speechTime = knocbackSpeechTime;
    knocEffect.CreateAt({Position().x + kWaveStartBehind, 0});
    SetAnimation("Spell1");
    UIDialogs::Create(nullptr, {knocbackSpeech});
}

void BossBrisel::Die() {
    // Columns still waiting to fire are removed, so they drop no more shots after her death.
    for (const Ref<BriselBlast>& column : FindAll<BriselBlast>()) column->Owner().Destroy();
    Enemy::Die();
}

}  // namespace game
