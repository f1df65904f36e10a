/*
 * Starts, loads, advances and leaves the levels of a survival run. A start request passes through
 * BeginLevel, which records the choice and starts a routine that plays the hero's salute and then
 * loads the survival scene. OnSurvivalLoaded starts the second routine, which builds the arena,
 * resets the clocks and places the hero. The first half clears isReadyForStart and the second sets
 * it again, so one start is under way at a time. MoveMenu is the common way out, and puts the
 * flags back for the next run.
 */
#include "survival/survival.h"

#include "enemies/enemy.h"
#include "engine/content/scenes.h"
#include "foundation/loading/scene_loader.h"
#include "hero/character.h"
#include "interface/hud/coin_counter.h"
#include "online/adverts/advert_controls.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "survival/arena/level_generator.h"
#include "survival/menu/hero_screen.h"
#include "survival/survival_hud.h"

namespace game {
using namespace engine;

DESCRIBE(Survival, FIELDS(survivalLevels, spawnEffect),
         STATE(isSurvivalLevel, coins, currentLevel, currentCharacter, currentDifficult, survivalBuff, timeBeforeLoose,
               exitPauseTimer, enemiesTimer, isReadyForStart),
         STATICS(instance, currentLevelID, survivalScore, currentSurvivalUnits, currentTimer, currentTick, isSurvival,
                 isPaused),
         METHODS(BeginSurvival, RestartSurvival, ExitMenu, BeginLevel, NextLevel, Restart, LBDelay));

namespace {

constexpr float kBeforeSalute = 0.3f;
constexpr float kSaluteTime = 1;

// A hero without a key may always enter. For the others the stored value must equal kUnlocked
// exactly, so a missing or different number keeps them out.
bool MayEnter(CharChoice::Char hero) {
    const auto key = Survival::UnlockKey(hero);
    return !key || platform::Preferences::GetInt(*key) == Survival::kUnlocked;
}

}  // namespace

std::optional<std::string_view> Survival::UnlockKey(CharChoice::Char hero) {
    if (hero == CharChoice::Char::SIVI) return "CharSivi";
    if (hero == CharChoice::Char::DOVAN) return "CharZorun";
    return std::nullopt;
}

void Survival::SetCoins(int value) {
    if (!instance) return;
    instance->runCoins = value;
    UICoinsCollector::UpdateCounter(value);
}

void Survival::OnCreate() {
    // A second controller gives way to the one that is already running. Returning here also keeps
    // it from clearing the score of the run in progress.
    if (instance) return Owner().Destroy();
    instance = this;
    survivalScore = 0;
    Owner().KeepAcrossScenes();
}

void Survival::OnApplicationFocus(bool focused) {
    if (!platform::Device::IsPhone()) return;
    isPaused = !focused;
    // The countdown is refilled both on leaving and on coming back. It does not run down while
    // isPaused holds, so the player gets the full five seconds after the return.
    exitPauseTimer = kCountdown;
    Log::Info("{}", focused ? "[Survival] Unpause survival..." : "[Survival] Pause survival...");
}

void Survival::BeginSurvival(CharChoice::Char charChoice, CharChoice::Difficult difficult, SurvivalBuff survivalBuff) {
    if (!instance) return;
    instance->CancelCalls();
    instance->BeginLevel(0, charChoice, difficult, survivalBuff);
}

void Survival::RestartSurvival() {
    // Readiness is tested before BeginSurvival, because that cancels the pending calls first and
    // only then asks BeginLevel, which may refuse.
    if (!instance || !instance->isReadyForStart) return;
    BeginSurvival(instance->currentCharacter, instance->currentDifficult, SurvivalBuff::None);
}

void Survival::BeginLevel(int levelID, CharChoice::Char charChoice, CharChoice::Difficult difficult,
                          SurvivalBuff buff) {
    Log::Info("[Survival] IsReady: {}", isReadyForStart ? "True" : "False");
    // Both tests come before any field changes, so a refused request leaves the current level as
    // it was.
    if (!MayEnter(charChoice) || !isReadyForStart) return;

    isReadyForStart = false;
    // A level that is left by a restart must not be won or lost while the next one loads.
    isSurvival = false;
    currentDifficult = difficult;
    survivalBuff = buff;
    Log::Info("[Survival] Character choosen...");
    currentLevelID = levelID;
    currentCharacter = charChoice;
    StartRoutine(SafeDelay(charChoice));
}

// The scene starts to load about 1.3 seconds after the request: 0.3 before the salute and 1 for
// it.
Routine Survival::SafeDelay(CharChoice::Char charChoice) {
    co_await Seconds(kBeforeSalute);
    UISurvivalCharacter::PlayCharacterSelect(charChoice);
    co_await Seconds(kSaluteTime);
    LoadLevel();
}

void Survival::LoadLevel() {
    Log::Info("[Survival] Level start loading...");
    LoadingSceneManager::LoadScene(kSurvivalScene);
}

void Survival::OnSurvivalLoaded() {
    if (!instance) return;
    // With ten levels the IDs 0 to 9 pass. kNoLevel fails too, so a survival scene that loads
    // without a run leads back to the menu.
    if (currentLevelID < 0 || currentLevelID >= std::ssize(instance->survivalLevels)) {
        Log::Warning("[Survival] There is no level {}", currentLevelID);
        return instance->MoveMenu();
    }
    instance->StartRoutine(instance->SetUpLevel());
}

// The order matters: the clocks and the hero's set-up both read currentLevel, which SetUpArena
// chooses.
Routine Survival::SetUpLevel() {
    exitPauseTimer = kCountdown;
    UISurvival::UpdatePauseTimer(kCountdown);
    SetUpArena();
    ResetClocks();
    SetUpHero();
    // Level 0 opens a new run, so coins and score start from zero; later levels carry them on.
    // SetCoins follows in both cases to bring the counter up to date.
    if (currentLevelID == 0) runCoins = survivalScore = 0;
    SetCoins(runCoins);
    CharacterAbility::SetSurvivalBuff(survivalBuff);
    Log::Info("[Survival] Buff setup");

    while (!UIAdLock::adLock) co_await EndOfFrame();
    Log::Info("[Survival] Survival setup");
    // Reached once UIAdLock::adLock is set. The clocks stand still until isSurvival is true, so a
    // long wait costs no level time.
    isReadyForStart = true;
    isSurvival = true;
}

void Survival::SetUpArena() {
    currentLevel = survivalLevels[currentLevelID];
    // Its enemies come in waves after the countdown, and are drawn from the first without a pause.
    engine::Scenes::Warm(currentLevel->Owner());
    if (spawnEffect) engine::Scenes::Warm(*spawnEffect);
    Log::Info("[Survival] Level: {}", currentLevelID);
    Log::Info("[Survival] Call for Generator");
    LevelGenerator::Generate(currentLevel);
    Log::Info("[Survival] Level loaded");
    // Counts every wave of this difficulty in advance, so the number does not reach zero between
    // two waves.
    currentSurvivalUnits = currentLevel->CountUnits(currentDifficult);
    Log::Info("[Survival] Enemies setup");
}

void Survival::ResetClocks() {
    // The limit must be copied before ShowProgress, which works out the seconds left from it.
    timeBeforeLoose = currentLevel->timeBeforeLoose;
    currentTick = 0;
    enemiesTimer = 0;
    currentTimer = 0;
    Log::Info("[Survival] Timers setup");
    ShowProgress();
}

void Survival::SetUpHero() {
    LevelGenerator::ShowCharacter(currentCharacter);
    Character::activeCharacter->SetPosition(LevelGenerator::levelGenerator->characterSpawner);
    currentLevel->objectForAwake.Create();
    Log::Info("[Survival] Character setup");
}

void Survival::NextLevel() {
    // With ten levels, 8 leads on to 9, while 9 has no successor and leads to the menu.
    if (currentLevelID + 1 < std::ssize(survivalLevels)) {
        return BeginLevel(currentLevelID + 1, currentCharacter, currentDifficult, survivalBuff);
    }
    Log::Info("[Survival] End of Survival");
    MoveMenu();
}

void Survival::ExitMenu() {
    if (instance) instance->MoveMenu();
}

void Survival::MoveMenu() {
    // Pending calls and routines go first; otherwise a queued restart or a salute still playing
    // could load the survival scene after the menu was chosen.
    CancelCalls();
    StopRoutines();
    // The routine just stopped may have been the one that would set this, and without it the next
    // start would be refused.
    isReadyForStart = true;
    isSurvival = false;
    for (const Ref<Enemy>& enemy : Enemy::allEnemies) {
        if (enemy) enemy->Owner().Destroy();
    }
    currentLevelID = kNoLevel;
    LoadingSceneManager::LoadScene(kMainMenuScene);
}

}  // namespace game
