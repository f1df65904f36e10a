/*
 * Holds what the stages of Sivi's fight share: choosing the stage, flying dashes and taking
 * damage. UpdateSpell picks the stage from her health and hands control to that stage's routine.
 * BeginDash or BeginEscape sets a flight up, and Dash or ContinueEscape must then be called step
 * after step, because the immortality, the static body and the doppler effect last until Dash
 * reports arrival. While isImmortal is set, the damage and stun overrides drop whatever comes in.
 */
#include "bosses/sivi/sivi.h"

#include <limits>
#include <utility>

#include "bosses/sivi/corruption.h"
#include "bosses/sivi/shield.h"
#include "bosses/sivi/swords.h"
#include "enemies/projectiles/targeted_bullet.h"
#include "engine/physics/body.h"
#include "foundation/smart_math.h"
#include "hero/character.h"
#include "world/effects/afterimage.h"

namespace game {

using namespace engine;

namespace {

/// The percentages of her health below which the later stages begin.
constexpr float kCurseBelow = 75;
// Both limits are strict: at exactly 35 percent the curse still runs, and at 34.9 the shield is
// due.
constexpr float kShieldBelow = 35;
/// Swords that were still in the air when the duel ended are cleared away after these times.
constexpr float kLateCleanings[] = {1, 10};
constexpr float kDashSpeed = 8;
constexpr float kBreather = 2;

}  // namespace

DESCRIBE_ENUM(BossSivi::Stage, Duel, Curse, Shield);
DESCRIBE(BossSivi::SiviEnemyToSpawn, FIELDS(enemy, height));
DESCRIBE(BossSivi, BASE(EnemyBoss),
         FIELDS(dopplerEffect, shadowStepDelay, _shadowStepDelay, shadowStepDamage, lightSwordDelay, _lightSwordDelay,
                lightSword, escapeDelay, siviPike, rightPoint, leftPoint, pikeDamage, throwDelay, pointOfBlahBlah,
                siviSpeechList, speechTime, takenDamagePerCorruption, corruptedWaterBuff, corruptedWaterPreff,
                sigmentedShieldPreff, healthUp, healDelay, circledSwordDelay, circledSwordPref, afterShieldStunTimeEasy,
                afterShieldStunTimeHard, spawnDelay, enemyToSpawnList, spawnEffect, enemiesLimiter),
         STATE(stage, isImmortal, shadowWalk, escapeWalk, _speechActive, takenDamage, timeInOut), STATICS(sivi),
         METHODS(Damage, ThrowPike, CleanAllStrikes, DropGround, PushCorruption, FindBestPoint));

void BossSivi::UpdateSpell() {
    if (pauseAction || Hero().isDead) return;
    target = Hero().Owner();
    takeDamageTick = 0;
    sivi = this;
    // The beam counter is static and outlives her, so her first update that passes the guard above
    // starts it from zero.
    if (!std::exchange(isStarted, true)) LightStrike::counter = 0;

    ChooseStage();
    switch (stage) {
        case Stage::Duel: return RunDuelStage();
        case Stage::Curse: return RunCurseStage();
        case Stage::Shield: return RunShieldStage();
    }
}

/// Healing never takes her back to an earlier stage.
void BossSivi::ChooseStage() {
    const float percent = HealthPercent();
    const Stage due = percent < kShieldBelow ? Stage::Shield : percent < kCurseBelow ? Stage::Curse : Stage::Duel;
    // Stages compare in the order of their declaration. A fall from 80 to 30 percent leads
    // straight from Duel to Shield.
    if (due > stage) Enter(due);
}

void BossSivi::Enter(Stage next) {
    stage = next;
    if (next == Stage::Shield) return PlayShot("Slova", true);
    CleanAllStrikes();
    for (const float delay : kLateCleanings) CallAfter("CleanAllStrikes", delay);
}

void BossSivi::CleanAllStrikes() {
    SiviLightSword::CleanSwordsAndBeams();
}

void BossSivi::BeginDash(Vec2 destination) {
    bestPoint = destination;
    // The largest float makes the first step count as progress, so a leftover distance cannot end
    // the new dash at once.
    lastDistance = std::numeric_limits<float>::max();
    isImmortal = true;
    HoldPose(EnemyAnimaStates::Spell4, kUntilReleased);
    PlayUnlessPlaying("Spell4");
    rb->SetType(BodyType::Static);
    dopplerEffect->useEffect = true;
}

bool BossSivi::Dash() {
    rb->SetType(BodyType::Static);
    const float distance = FlyTowards(bestPoint, kDashSpeed);
    // Arrival is the first step that brings her no closer: distances of 0.3, 0.1 and 0 keep the
    // dash going, and a second 0 ends it.
    if (distance < std::exchange(lastDistance, distance)) return false;

    isImmortal = false;
    dopplerEffect->useEffect = false;
    _shadowStepDelay = shadowStepDelay;
    rb->SetType(BodyType::Dynamic);
    return true;
}

void BossSivi::BeginEscape(Vec2 destination) {
    BeginDash(destination);
    escapeWalk = true;
    FaceToDirection(destination);
}

void BossSivi::ContinueEscape() {
    // On the very spot there is no direction left to face.
    if (Position() != bestPoint) FaceToDirection(bestPoint);
    if (!Dash()) return;
    escapeWalk = false;
    _preferation = kBreather;
    ReleasePose();
    PoseAtRest();
}

void BossSivi::TakeDamage(int count) {
    if (isImmortal) return;
    _escapeDelay = 0;
    // With a resistance of 25, a blow of 40 becomes 30, and takenDamage grows by the reduced
    // figure too.
    const float amount = (1 - damageResistance / 100) * static_cast<float>(count);
    takenDamage += SmartMath::Percent(static_cast<float>(maxHealth), amount);
    Enemy::TakeDamage(RoundToInt(amount));
    takeDamageTick = 0;
}

void BossSivi::TakeInstantDamage(int count) {
    if (!isImmortal) Enemy::TakeInstantDamage(count);
}

void BossSivi::TakeStun(float /*time*/, Vec2 /*pos*/, float /*force*/) {
    if (!isImmortal && stage == Stage::Shield) RestartWindow();
}

void BossSivi::TakeInstaStun(float time) {
    if (!isImmortal) Enemy::TakeInstaStun(time);
}

void BossSivi::Die() {
    rb->SetType(BodyType::Dynamic);
    CleanAllStrikes();
    Enemy::Die();
}

}  // namespace game
