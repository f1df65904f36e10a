/*
 * Passes a run's time from the stopwatch to the score report through one stored entry, so the two
 * components need not exist together. `FinishTimer` has to write the entry before the reporter
 * starts, as it is read only then.
 */
#include "online/leaderboard/level_timer.h"

#include "platform/preferences.h"
#include "platform/services/game_services.h"
#include "platform/settings.h"
#include "world/hero_contact.h"

namespace game {
using namespace engine;
using platform::GameServices;
using platform::Preferences;

namespace {

constexpr char kTimeKey[] = "timer";

}  // namespace

void Timer::OnFrame() {
    // Adds to what is there, so starting again without clearing or finishing continues the old
    // time.
    if (isStarted) time += Time::Delta();
}

void Timer::FinishTimer() {
    isStarted = false;
    // Stores the time and zeroes the stopwatch in one step, ready for the next run.
    Preferences::SetFloat(kTimeKey, std::exchange(time, 0.0f));
}

void LeaderBoardTimer::OnStart() {
    // With no time taken there is nothing to report: a 0 would be a record that nobody could beat.
    if (!Preferences::Has(kTimeKey)) return;
    // Fractions are dropped: 59.9 is reported as 59.
    const int seconds = Truncate(Preferences::GetFloat(kTimeKey));
    GameServices::Active().ReportScore(platform::Settings::GetString("gameServices.leaderboards.timer"), seconds,
                                       [seconds](bool) { Log::Info("Score: {}", seconds); });
}

void LeaderBoardTimer::OnTriggerEnter(Collider& other) {
    if (IsHeroBody(other)) OpenLeaderBoard();
}

void LeaderBoardTimer::OpenLeaderBoard() {
    GameServices::Active().ShowLeaderboardView();
}

DESCRIBE(Timer, STATE(time), METHODS(StartTimer, FinishTimer, ClearTimer));
DESCRIBE(LeaderBoardTimer, METHODS(OpenLeaderBoard));

}  // namespace game
