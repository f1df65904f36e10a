// The end of a level, and the leaderboard at the end of the run.

#include "enemies/enemy.h"
#include "foundation/sound/sound_quester.h"
#include "hero/character.h"
#include "interface/hud/belongings.h"
#include "online/callbacks.h"
#include "online/connection_gate.h"
#include "online/leaderboard/leaderboard_view.h"
#include "platform/preferences.h"
#include "survival/survival.h"
#include "survival/survival_hud.h"

namespace game {
using namespace engine;
using platform::GameServices;
using platform::Preferences;

namespace {

constexpr float kWinnersImmortality = 9999;
/// A board takes a while to list a score that it has accepted.
constexpr float kBoardDelay = 5;

std::string BoardOf(CharChoice::Difficult difficult) {
    return difficult == CharChoice::Difficult::HARD ? LEADERBOARD_HARD() : LEADERBOARD_EASY();
}

// The hero must have an unlock key, as SIVI and DOVAN do; ZORUN has none to write to.
void Unlock(CharChoice::Char hero) {
    Preferences::SetInt(*Survival::UnlockKey(hero), Survival::kUnlocked);
}

}  // namespace

void Survival::ReduceSurvivalUnits() {
    if (!instance) return;
    // Lowered first, because both the display and the check for a win read it.
    --currentSurvivalUnits;
    // The frame step does not get as far as the counter once the level is over.
    if (isSurvival) instance->ShowProgress();
    instance->CheckForLevelAim();
}

// The hero's death loses the level whatever the counters say, so it goes straight to the result
// without CheckForLevelAim.
void Survival::OnCharacterDeath() {
    if (!instance || !isSurvival) return;
    instance->CancelCalls();
    instance->OnLevelAimResult(false);
}

void Survival::CheckForLevelAim() {
    if (!isSurvival) return;
    // The counter includes waves still to come, and IsAllDead looks at the enemies present, so
    // both must be satisfied. If the last enemy falls just as the time runs out, the level counts
    // as won.
    const bool isWon = currentSurvivalUnits <= 0 && Enemy::IsAllDead();
    if (isWon || currentTimer >= timeBeforeLoose) OnLevelAimResult(isWon);
}

void Survival::OnLevelAimResult(bool result) {
    // Cleared before anything else: the death and aim checks both test it, so a level yields one
    // result.
    isSurvival = false;
    Character::activeCharacter->LockPlayer(true);
    StaticSound::Toggle(false);
    result ? Win() : Lose();
}

void Survival::Win() {
    const int gold = PayGold();
    if (currentLevelID == FIRST_ACT_END) Unlock(CharChoice::Char::SIVI);
    if (currentLevelID == SECOND_ACT_END) Unlock(CharChoice::Char::DOVAN);
    Preferences::Save();
    Character::activeCharacter->SetImmortality(kWinnersImmortality);
    // Each level is rounded down by itself. Levels of 41.9 and 30.8 seconds add 41 and 30, which
    // makes 71 and not 72.
    survivalScore += FloorToInt(currentTimer);
    Log::Info("[Survival] Level win! Score: {}", survivalScore);

    // The final level queues no NextLevel. The run stays in this state while the leaderboard is
    // handled, and ends through a callback to MoveMenu.
    if (currentLevelID == kFinalLevel) {
        Log::Info("[Survival] Survival win!");
        return UpdateLeaderBoard();
    }
    Log::Info("[Survival] Wait for next level...");
    UISurvival::ShowWin(currentCharacter, survivalScore, LEVEL_EXIT_DELAY, gold);
    // The method is given by its name, so renaming NextLevel means changing this string and the
    // METHODS list too. The same holds for Restart and LBDelay.
    CallAfter("NextLevel", LEVEL_EXIT_DELAY);
}

void Survival::Lose() {
    Log::Info("[Survival] Level loose!");
    // The time of a lost level is not added, so the window shows the total of the levels won
    // before it.
    UISurvival::ShowLoose(currentCharacter, survivalScore, LEVEL_EXIT_DELAY, coins());
    CallAfter("Restart", LEVEL_EXIT_DELAY);
}

// Pays the gold and returns the amount for the window. With 50 gold for the level and a bonus
// value of 1.5, it banks and returns 75.
int Survival::PayGold() const {
    const bool isHard = currentDifficult == CharChoice::Difficult::HARD;
    int gold = isHard ? currentLevel->goldForLevelHard : currentLevel->goldForLevelEasy;
    if (CharacterAbility::IsBuff(SurvivalBuff::Gold)) {
        gold = RoundToInt(CharacterAbility::GetBuffValue(SurvivalBuff::Gold) * static_cast<float>(gold));
    }
    AddBankedCoins(gold);
    return gold;
}

// True from the win of the final level until the player moves on. A restart clears isReadyForStart
// and then moves to level 0, and the menu sets kNoLevel, so late answers from the service can be
// recognised.
bool Survival::IsRunComplete() const {
    return currentLevelID == kFinalLevel && isReadyForStart && !isSurvival;
}

void Survival::UpdateLeaderBoard() {
    UILeaderBoard::ShowLoading();
    // The first callback goes on to report the score, the second gives up and returns to the menu.
    UIAuthManager::OnConnectionCheck(WhileAlive(this, &Survival::ReportScore), WhileAlive(this, &Survival::MoveMenu));
}

void Survival::ReportScore() {
    GameServices::Active().ReportScore(BoardOf(currentDifficult), survivalScore,
                                       WhileAlive(this, &Survival::OnScoreReported));
}

void Survival::OnScoreReported(bool accepted) {
    if (!IsRunComplete()) return;
    if (accepted) return ShowLeaderBoardDelayed();
    Log::Warning("[Survival] The score has not been reported");
    // The same pair of callbacks is handed over again, so a failed report can be repeated or
    // abandoned.
    UIAuthManager::OnConnectionLost(WhileAlive(this, &Survival::ReportScore), WhileAlive(this, &Survival::MoveMenu));
}

void Survival::ShowLeaderBoardDelayed() {
    CallAfter("LBDelay", kBoardDelay);
}

void Survival::ShowLeaderBoard(CharChoice::Difficult difficult) {
    // BoardOf serves the report and this request alike, so the scores displayed come from the
    // board that was reported to.
    GameServices::Active().LoadScores(BoardOf(difficult), WhileAlive(this, &Survival::HandleScores));
}

void Survival::HandleScores(const std::optional<platform::Leaderboard>& leaderboard) {
    if (!IsRunComplete()) return;
    if (!leaderboard) {
        Log::Info("[Survival] Leaderboard has not been loaded!");
        return MoveMenu();
    }
    Log::Info("[Survival] Loaded {} leaderboard positions!", leaderboard->scores.size());
    for (const platform::Score& score : leaderboard->scores) Log::Info("{}: {}", score.userId, score.value);
    UILeaderBoard::FillContent(currentDifficult == CharChoice::Difficult::HARD, *leaderboard,
                               WhileAlive(this, &Survival::MoveMenu), ScoreText(survivalScore));
}

}  // namespace game
