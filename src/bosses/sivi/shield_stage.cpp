// Sivi's shadow at the last: rings of swords from behind her shield, and a spell on the floor each time it is broken.

#include <algorithm>
#include <utility>

#include "bosses/sivi/corruption.h"
#include "bosses/sivi/shield.h"
#include "bosses/sivi/sivi.h"
#include "bosses/sivi/swords.h"
#include "bosses/summon.h"
#include "enemies/conditions.h"
#include "engine/physics/body.h"
#include "engine/render/sprite.h"

namespace game {

using namespace engine;

namespace {

// How near to the shield point she must be before the shield is raised.
constexpr float kAtShieldPoint = 1.5f;
constexpr Color kOpenTint{1, 0.92f, 0.35f};
/// The warning sounds this long before a ring.
constexpr float kRingWarning = 2.2f;
constexpr int kShieldBreakDamage = 25;
constexpr int kPoolsPerWave = 3;
constexpr float kSummonLifeTime = 10;

}  // namespace

void BossSivi::RunShieldStage() {
    // All four run on during an escape and while she lies open, so a ring or a summoning may be
    // due the moment its phase begins.
    for (float* countdown : {&timeInOut, &_circledSwordDelay, &_healDelay, &_spawnDelay}) *countdown -= Time::Delta();
    if (escapeWalk) return ContinueEscape();

    // `timeInOut` alone decides the phase: above zero she lies open and can be hurt, and once it
    // has run out she returns to her shield.
    isImmortal = timeInOut <= 0;
    if (!isImmortal) return LieOpen();

    const Vec2 shieldPoint = pointOfBlahBlah->Position();
    if (Distance(Position(), shieldPoint) > kAtShieldPoint) return BeginEscape(shieldPoint);
    // Made once for each closed phase. `DropGround` empties the reference, which lets a new shield
    // be raised after the window.
    if (!sigmentedShield) sigmentedShield = sigmentedShieldPreff.Create({.position = Position(), .parent = Owner()});
    FightFromBehindShield();
}

void BossSivi::FightFromBehindShield() {
    Pose(EnemyAnimaStates::Idle, "Idle");
    if (IsHardGame() && _healDelay <= 0) {
        _healDelay = healDelay;
        TakeHeal(healthUp);
    }
    // `exchange` sets the flag and yields its old value, so the warning sounds once for each ring,
    // though this line is reached in every step. `LooseSwordRing` clears it for the next.
    if (_circledSwordDelay < kRingWarning && !std::exchange(swordsPushing, true)) PlayShot("SwordsPush", false);
    if (_circledSwordDelay <= 0) LooseSwordRing();
}

/// On the easy difficulty every other sword breaks by itself, and does the hero's work for him.
void BossSivi::LooseSwordRing() {
    swordsPushing = false;
    _circledSwordDelay = circledSwordDelay;
    bool isEven = true;
    for (const Vec2 point : sigmentedShield->GetSigmentedVectors()) {
        SiviSwordBullet& sword = *circledSwordPref.CreateAt(point);
        // Each sword points away from her, along the line from her centre through its pane.
        sword.Owner().SetUp(point - Position());
        if (isEven && !IsHardGame()) sword.initByHitGround = true;
        isEven = !isEven;
    }
}

// Without a shield this does nothing, so a second splinter that arrives after the break neither
// hurts her nor restarts the window.
void BossSivi::DropGround() {
    Log::Info("Drop ground! 1");
    if (!sigmentedShield) return;
    RestartWindow();
    // The member is emptied as the shield is destroyed, so that the test above and
    // `RunShieldStage` both see that there is none.
    std::exchange(sigmentedShield, nullptr)->Owner().Destroy();
    Log::Info("Drop ground! 2");
    PlayShot("ShieldBreak", false);

    // `RunShieldStage` would lift this only on its next run, which is too late for the damage
    // dealt on the next line.
    isImmortal = false;
    TakeDamage(kShieldBreakDamage);
    // The blow may have killed her, and a dead boss must not set off on an escape.
    if (isDead) return;
    _escapeDelay = escapeDelay;
    BeginEscape(dropPoint);
    HoldPose(EnemyAnimaStates::Damage, kUntilReleased);
    SetAnimation("Damage");
}

void BossSivi::RestartWindow() {
    timeInOut = IsHardGame() ? afterShieldStunTimeHard : afterShieldStunTimeEasy;
}

void BossSivi::LieOpen() {
    sp->color = kOpenTint;
    HoldPose(EnemyAnimaStates::Damage, kUntilReleased);
    PlayUnlessPlaying("Damage");
    rb->SetType(BodyType::Dynamic);
    // Needs at least two entries in the list, whether or not their pools still exist; the empty
    // ones are dropped in `SummonFromPools`.
    if (_spawnDelay <= 0 && waterList.size() > 1) SummonFromPools();
}

void BossSivi::SummonFromPools() {
    _spawnDelay = spawnDelay;
    std::vector<Vec2> pools;
    for (const Ref<SiviCorruptedWater>& water : waterList) {
        if (water) pools.push_back(water->Position());
    }
    // Cuts the local copy of the positions down to three at most; `waterList` itself is left
    // alone.
    GetSpawnPoints(pools, kPoolsPerWave);

    for (int index = 0; index < std::ssize(pools) && index <= enemiesLimiter; ++index) {
        const Ref<Enemy> enemy = GetSpawnUnitUnderLine(pools[index].y).CreateAt(pools[index]);
        if (!enemy) continue;
        // Ties the enemy to the boss, so that it does not outlive her even if its own ten seconds
        // are not yet over.
        enemy->Owner().Add<BossSiviTrecker>();
        AISummon::Mark(enemy->Owner(), kSummonLifeTime, spawnEffect);
        spawnEffect.CreateAt(pools[index]);
    }
}

// Removes drawn entries until the limit is met: five pools with a limit of 3 lose two. A negative
// limit counts as 0, since otherwise the loop would go on to erase from an empty list.
void BossSivi::GetSpawnPoints(std::vector<Vec2>& list, int maxPoints) {
    while (std::ssize(list) > std::max(maxPoints, 0)) list.erase(list.begin() + DrawAllButLast(list));
}

TemplateOf<Enemy> BossSivi::GetSpawnUnitUnderLine(float height) const {
    std::vector<SiviEnemyToSpawn> fitting = enemyToSpawnList;
    // Keeps the entries whose height lies strictly above the pool. For a pool at 3, entries of 2
    // and 3 go and one of 5 stays.
    std::erase_if(fitting, [height](const SiviEnemyToSpawn& entry) { return entry.height <= height; });
    if (!fitting.empty()) return fitting[DrawAllButLast(fitting)].enemy;
    Log::Info("No enemy height existed: {}", height);
    return {};
}

}  // namespace game
