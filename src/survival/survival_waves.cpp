// A running level: its countdown, its two clocks, and the waves that they bring.

#include <algorithm>

#include "enemies/conditions.h"
#include "enemies/enemy.h"
#include "enemies/placement/wake_zones.h"
#include "foundation/loading/scene_loader.h"
#include "foundation/text/languages.h"
#include "hero/character.h"
#include "interface/dialogue/speech_bubbles.h"
#include "interface/hud/intro.h"
#include "survival/arena/level_generator.h"
#include "survival/survival.h"
#include "survival/survival_hud.h"

namespace game {
using namespace engine;

DESCRIBE(SurvivalUnit, METHODS(ReduceSurvivalUnits));

namespace {

/// An enemy nearer than this to a spawner stands on it.
constexpr float kSpawnerRoom = 1;
constexpr float kLostBelow = -100;

// Dead enemies and empty references do not block a spawner.
bool IsOccupied(const Ref<GameObject>& spawner) {
    return std::ranges::any_of(Enemy::allEnemies, [&](const Ref<Enemy>& enemy) {
        return enemy && !enemy->isDead && Distance(enemy->Position(), spawner->Position()) < kSpawnerRoom;
    });
}

// An empty list gives the default Vec2, so callers need no check of their own.
Vec2 AnyPointOf(const Survival::Spawners& spawners) {
    return spawners.empty() ? Vec2() : Random::Pick(spawners)->Position();
}

}  // namespace

void Survival::OnFrame() {
    const Ref<Character> hero = Character::activeCharacter;
    if (!isSurvivalLevel() || !hero || hero->isDead) return;

    // RunCountdown must stand first because it also moves the timer. The other way round, the
    // countdown would stop whenever play is suspended.
    const bool isWaiting = RunCountdown() || IsPlaySuspended();
    hero->LockPlayer(isWaiting);
    if (isWaiting || !isSurvival || UIDialogs::isEnabled() || LoadingSceneManager::loadingInProgress) return;

    AdvanceClocks();
    ShowProgress();
    UISurvival::UpdatePauseTimer(0);
}

bool Survival::RunCountdown() {
    if (isPaused) {
        UISurvival::UpdatePauseTimer(kCountdown);
        return true;
    }
    if (exitPauseTimer <= 0) return false;
    // The frame that brings the timer to zero still reports waiting, so the clocks start on the
    // next one.
    exitPauseTimer -= Time::Delta();
    UISurvival::UpdatePauseTimer(exitPauseTimer);
    return true;
}

// With waves at 1, 10 and 25, suppose the field is cleared at 4.3 on the wave clock. The tick
// jumps from 4 to 10, the wave clock becomes 10 and that wave comes at once, while the level clock
// continues from where it was.
void Survival::AdvanceClocks() {
    enemiesTimer += Time::Delta();
    currentTimer += Time::Delta();

    int tick = FloorToInt(enemiesTimer);
    // Requiring a positive tick keeps the first second as a pause; otherwise the empty field at
    // the start would bring the first wave immediately.
    if (tick > 0 && Enemy::IsAllDead() && currentSurvivalUnits > 0) {
        tick = currentLevel->GetNextFilledTickAfter(tick, currentDifficult);
        // Never turns the clock back: if the wave found is at 10 and the clock reads 10.6, it
        // stays at 10.6.
        enemiesTimer = std::max(enemiesTimer, static_cast<float>(tick));
    }
    // Many frames share one second, and its events must run on the first of them alone.
    if (tick != currentTick) {
        currentTick = tick;
        AwakeEventsForTick(tick);
    }
    // With no wave left to jump to the wave clock stands still, so the limit cannot wait for a tick.
    if (currentTimer >= timeBeforeLoose) CheckForLevelAim();
}

void Survival::ShowProgress() const {
    // With a limit of 60 and a clock at 12.7, 48 seconds are left.
    const float secondsLeft = timeBeforeLoose - std::floor(currentTimer);
    UISurvival::UpdateValues(FillIn(Translate(Phrase("survival.units_left")), currentSurvivalUnits),
                             FillIn(Translate(Phrase("survival.clocks")), secondsLeft, currentTick));
}

void Survival::AwakeEventsForTick(int tick) {
    // Level IDs count from 0, the intro from 1.
    if (tick == SurvivalLevel::kFirstTick) UIIntro::PushIntro(currentLevelID + 1);
    if (tick == currentLevel->timerForObjectSpawn) currentLevel->objectForTimer.Create();
    for (const SurvivalLevel::EnemyData& wave : currentLevel->enemies) {
        if (wave.timerForEnemySpawn != tick || !wave.PlaysOn(currentDifficult)) continue;
        for (int i = 0; i < wave.enemiesCount; ++i) SpawnEnemyWithLogic(wave.enemyPreff, wave.spawnerType);
    }
    // Checked after the spawning, so that the enemies of this second are already there when the
    // level is judged.
    CheckForLevelAim();
}

void Survival::SpawnEnemyWithLogic(const TemplateOf<Enemy>& enemyPreff, EnemySpawnerType enemySpawnerType) const {
    if (!enemyPreff) return Log::Error("SET THE ENEMY PREFAB TO LEVEL DATA");
    // The place is chosen for each enemy, not once for the wave.
    const Vec2 place = GetEmptySpawnerPoint(LevelGenerator::GetAllSpawnersWithType(enemySpawnerType));
    const Ref<Enemy> enemy = enemyPreff.CreateAt(place);
    // Without this component the enemy would keep its own waking distance, and would not be
    // brought back after a fall.
    enemy->Owner().Add<SurvivalUnit>();
    enemy->FillMe();
    spawnEffect.CreateAt(place);
}

Vec2 Survival::GetEmptySpawnerPoint(const Spawners& enemySpawners) {
    Spawners vacant = enemySpawners;
    // Works on a copy, so the full list remains to choose from when every spawner is occupied.
    std::erase_if(vacant, IsOccupied);
    return AnyPointOf(vacant.empty() ? enemySpawners : vacant);
}

Vec2 Survival::GetRandomSpawnPoint() {
    return instance ? AnyPointOf(LevelGenerator::GetAllSpawnersWithType(EnemySpawnerType::Ground)) : Vec2();
}

/// In the story an enemy sleeps until the hero is near. Here it has come for him, wherever he is.
void SurvivalUnit::OnCreate() {
    for (const Ref<WakeSensor>& sensor : Owner().GetAllInChildren<WakeSensor>()) {
        sensor->distance = kArenaBounds.Size().x;
    }
}

void SurvivalUnit::OnPhysicsStep() {
    // A living enemy that dropped out of the arena would keep the level from being won, so it
    // returns at a ground spawner.
    if (Position().y < kLostBelow) SetPosition(Survival::GetRandomSpawnPoint());
}

}  // namespace game
