/*
 * Fills the three-blow chain with a kick and two punches. StartBlow swings the numbered blow, and
 * the matching LatePunch method lands it after its delay. All three hits go through Strike, which
 * reaches, damages, perhaps stuns and plays the sound; the kick then adds its throw, and the
 * punches settle their critical roll beforehand.
 */
#include "hero/spells/dovan/dovan_punch.h"

#include "enemies/enemy.h"
#include "world/effects/effect_manager.h"

namespace game {

using namespace engine;
using enum Character::CharacterState;

// Swing names the LatePunch methods as strings, so a renamed method must change here and in its
// Swing call as well.
DESCRIBE(DovanPunch, BASE(ComboSpell),
         FIELDS(fireDamage, combo01Time, combo02Time, combo03Time, punchThrowTime, punchForce, rightPoint01,
                rightPoint02, leftPoint01, leftPoint02),
         METHODS(LatePunch0, LatePunch1, LatePunch2));

namespace {

constexpr float kKickLength = 0.8f;
constexpr float kPunchLength = 0.5f;
constexpr float kBreakableReach = 1.6f;

/// The highest roll from 0 to 99 that is critical.
constexpr int kCritRoll = 50;
constexpr int kCritFactor = 2;
constexpr float kCritEffectTime = 0.5f;

void ShowCrit(const GameObject& at) {
    const Ref<GameObject> flash =
        EffectManager::GetEffect("DovanCrit").Create({.position = at.Position(), .angle = at.Angle()});
    flash->SetLocalScale(at.LocalScale());
    flash->Destroy(kCritEffectTime);
}

}  // namespace

void DovanPunch::OnPhysicsStep() {
    punchThrowDelay -= Time::Delta();
    // The base step must still run, as it counts the blow down and ends it.
    ComboSpell::OnPhysicsStep();
}

void DovanPunch::StartBlow(int number) {
    if (number == 1) ComboPunch0();
    if (number == 2) ComboPunch1();
    if (number == 3) ComboPunch2();
}

void DovanPunch::ComboPunch0() {
    Swing({SpellID7, "Pinok", "LatePunch0", combo01Time, kKickLength});
}

void DovanPunch::ComboPunch1() {
    Swing({SpellID5, "Hand Fight Right", "LatePunch1", combo02Time, kPunchLength});
}

void DovanPunch::ComboPunch2() {
    Swing({SpellID6, "Hand Fight Left", "LatePunch2", combo03Time, kPunchLength});
}

// The wait restarts even if the kick reaches nobody. With the default 2 s, a kick that lands 1.5 s
// after a throwing one passes a force of 0.
void DovanPunch::LatePunch0() {
    const bool throws = punchThrowDelay < 0;
    if (throws) punchThrowDelay = punchThrowTime;

    const Victims victims = Strike(Empowered(fireDamage));
    for (const Ref<Enemy>& enemy : victims.enemies) KnockUp(*enemy, kStunTime, throws ? punchForce : 0);
}

void DovanPunch::LatePunch1() {
    LandPunch(Ahead(rightPoint01, leftPoint01));
}

void DovanPunch::LatePunch2() {
    LandPunch(Ahead(rightPoint02, leftPoint02));
}

// One roll serves the whole punch, so the enemies it reaches all take the same damage. Doubling
// comes after Empowered: a base of 5 that is raised to 7 deals 14.
void DovanPunch::LandPunch(const GameObject& critAt) {
    const bool isCritical = Random::Range(0, 100) <= kCritRoll;
    if (isCritical) ShowCrit(critAt);
    Strike(Empowered(fireDamage) * (isCritical ? kCritFactor : 1));
}

ComboSpell::Victims DovanPunch::Strike(int damage) {
    const Victims victims = Reach(kUsualReach, kBreakableReach);
    // Asked outside the loop, so that a blow counts once however many enemies it reaches.
    const bool stuns = CountTowardsStun();
    for (const Ref<Enemy>& enemy : victims.enemies) {
        enemy->TakeDamagePunch(damage);
        if (stuns) StunInPlace(*enemy);
    }
    FinishHit(victims, "ComboDamage");
    return victims;
}

}  // namespace game
