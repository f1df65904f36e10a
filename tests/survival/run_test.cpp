/*
 * Plays survival levels and checks how each one ends: won, lost by death or time limit, or left
 * for the menu. Most cases jump to a level with OpenLevel, wait for the countdown or first wave,
 * and then kill the enemies or let the hero fail. The state they read is largely static in
 * Survival, such as the timer, tick, unit count and score, and some cases write the unit count to
 * force a situation. One case plays the whole run from the hero screen, and another makes the
 * leaderboard service fail before it accepts a score.
 */
#include "online/leaderboard/leaderboard_view.h"
#include "platform/services/local_game_services.h"
#include "survival/arena/level_generator.h"
#include "survival_test.h"

using namespace engine;
using namespace game;

namespace {

class SurvivalRun : public SurvivalTest {
protected:
    /// By the hero's controls alone.
    void FightToTheEnd() {
        while (Survival::isSurvival) Run("fight 40 200\n wait 0.2");
    }

    // Call this right after a loss in a run opened on HARD. It looks for the Lost panel first,
    // since that belongs to the old level, and then waits for the new one. Level, score and bonus
    // are reset, while the difficulty is kept.
    void ExpectRestart() {
        EXPECT_TRUE(Shows("Lost"));
        AwaitSetUp();
        Run("expect Survival.currentLevelID == 0\n expect Survival.survivalScore == 0");
        Run("expect Survival.survivalBuff == None\n expect Survival.currentDifficult == HARD");
        EXPECT_EQ(Hero().health, Hero().maxHealth);
    }
};

/// Services that sign the player in, and then lose his scores for a while.
struct FlakyServices : platform::LocalGameServices {
    using LocalGameServices::LocalGameServices;

    void ReportScore(const std::string& boardId, std::int64_t score, Answer answer) override {
        // The counter is tested before it drops: 2 and 1 fail, and 0 passes the third report on to
        // the real service. Later reports find it below zero and pass as well.
        if (failuresLeft-- > 0) return platform::Answers::Post(answer, false);
        LocalGameServices::ReportScore(boardId, score, answer);
    }

    int failuresLeft = 2;
};

TEST_F(SurvivalRun, AnEasyRunIsPlayedFromTheHeroScreenToTheLeaderboard) {
    OpenHeroScreen();
    // Not the stun: it holds an armoured Hesta in its unhurtable rush for as long as `fight` goes on hitting.
    for (const AbilityType ability :
         {AbilityType::Damage, AbilityType::Health, AbilityType::Vampirism, AbilityType::Zorun_Rage}) {
        Buy(ability, CharacterAbility::kMaxLevel);
    }
    // The purse is emptied after the shopping, so that its content can be compared with the gold
    // summed up level by level.
    Run("set pref:coinsCollected 0");
    SetOut();

    int seconds = 0;
    int gold = 0;
    Ref<GeneratorContent> lastArena;
    for (int level = 0; level <= Survival::kFinalLevel; ++level) {
        SCOPED_TRACE(level);
        AwaitSetUp();
        ASSERT_EQ(Survival::currentLevelID, level);
        // The exchange hands back the arena of the level before and stores the present one, so two
        // levels in a row may not share an arena. On level 0 the stored reference is still empty.
        EXPECT_NE(std::exchange(lastArena, LevelGenerator::lastGeneratorContent).Get(),
                  LevelGenerator::lastGeneratorContent.Get());
        FightToTheEnd();
        // Fractions are dropped per level, not from the total: 41.7 and 38.9 seconds count as 41 +
        // 38 = 79, not 80. The leaderboard is compared with this sum.
        seconds += FloorToInt(Survival::currentTimer);
        gold += Survival::instance->currentLevel->goldForLevelEasy;
        ASSERT_EQ(Number("pref:coinsCollected"), gold);
        // Winning the level with index 3 writes Sivi's mark, and index 7 the one under CharZorun.
        // Both are 0 until then.
        EXPECT_EQ(Number("pref:CharSivi"), level >= 3 ? 100 : 0);
        EXPECT_EQ(Number("pref:CharZorun"), level >= 7 ? 100 : 0);
    }

    Run("until BoardView:active == true 10\n wait 1");
    EXPECT_EQ(TextOf("First/Time"), ScoreText(seconds));
    EXPECT_THAT(TextOf("RunTime"), testing::EndsWith(ScoreText(seconds)));
    Run("key tap Escape\n until scene == main_menu 10\n wait 2");
    Run("expect Survival.isSurvivalLevel == false\n expect Survival.count == 1");
    // Dovan's screen opens without any help from the fixture, because the run itself has just
    // earned the mark.
    Click({"Modes/Survival", "FightAsDovan"});
    EXPECT_TRUE(Shows("DovanWaits"));
}

TEST_F(SurvivalRun, ADeathRestartsTheRunWithoutItsBonus) {
    OpenLevel(0, Difficult::HARD, SurvivalBuff::Gold);
    Slaughter();
    EXPECT_TRUE(Shows("Won"));
    // The Gold bonus doubles what the level pays.
    EXPECT_EQ(Number("pref:coinsCollected"), 2 * Survival::instance->currentLevel->goldForLevelHard);
    EXPECT_EQ(TextOf("Overlay/Gold/Amount"), Get("pref:coinsCollected"));
    EXPECT_EQ(TextOf("TotalTime"), "Total time: " + ScoreText(Survival::survivalScore));

    AwaitSetUp();
    // The bonus outlasts a won level; it takes the death below to remove it.
    Run("expect Survival.currentLevelID == 1\n expect CharacterAbility.survivalBuff == Gold");
    Run("until Character.isDead == true 80");
    EXPECT_EQ(TextOf("NextIn"), "Restart in 4...");
    ExpectRestart();
}

TEST_F(SurvivalRun, TheTimeLimitRestartsTheRun) {
    OpenLevel(1, Difficult::HARD);
    // An immortal hero leaves the time limit as the one way to lose. The 200 seconds are just the
    // cap on the wait.
    Run("call Character.SetImmortality 999\n until Survival.isSurvival == false 200");
    EXPECT_NEAR(Survival::currentTimer, Survival::instance->timeBeforeLoose, 0.1f);
    EXPECT_EQ(Number("pref:coinsCollected"), 0);
    ExpectRestart();
}

TEST_F(SurvivalRun, TheWaveClockSkipsAnEmptyFieldAndTheLimitHoldsWhenItStandsStill) {
    OpenLevel(0);
    const SurvivalLevel& level = *Survival::instance->currentLevel;
    AwaitFirstWave();
    KillAll();
    const int nextWave = level.GetNextFilledTickAfter(2, Difficult::EASY);
    // On HARD the next filled tick comes sooner, so the lookup has to respect the difficulty.
    EXPECT_GT(nextWave, level.GetNextFilledTickAfter(2, Difficult::HARD));
    // With the field empty, the tick jumps ahead to the next wave while the timer goes on in real
    // seconds. Staying below 2.2 shows that the skipped time is not charged to the player, and the
    // clock below therefore shows the limit less 2 beside the new tick.
    Run(fmt::format("until Survival.currentTick == {} 1.2\n expect Survival.currentTimer < 2.2", nextWave));
    EXPECT_EQ(TextOf("Clock/Figure"), fmt::format("{} [{}] s.", level.timeBeforeLoose - 2, nextWave));

    // The surplus unit keeps the count from reaching zero, so killing all that appears cannot win
    // the level, and the limit has to end it.
    ++Survival::currentSurvivalUnits;  // One that will never come.
    Slaughter();
    EXPECT_TRUE(Shows("Lost"));
    EXPECT_EQ(TextOf("Units/Figure"), "1 left");
}

TEST_F(SurvivalRun, AnEnemyThatTheRunDidNotBringMustDieToo) {
    OpenLevel(0);
    AwaitFirstWave();
    // The present wave is made the last one: once it is dead, no expected units remain.
    Survival::currentSurvivalUnits = static_cast<int>(Enemy::allEnemies.size());
    // This is a copy, because killing enemies changes the list being walked.
    const auto wave = Enemy::allEnemies;
    Run("spawn enemy_ranger 112 9\n wait 0.1");
    for (const Ref<Enemy>& enemy : wave) enemy->Kill();
    // The count is used up here, yet the ranger is alive, so the level has to go on until KillAll
    // reaches it too.
    Run("wait 1.5\n expect Survival.isSurvival == true");
    KillAll();
    Run("until Won:active == true 1.1");
}

TEST_F(SurvivalRun, TheHeroAndTheClockWaitForTheCountdownThePauseWindowAndTheBag) {
    OpenLevel(0);
    Run("wait 0.6\n expect Character.lockPlayer == true\n expect Survival.currentTimer == 0");
    EXPECT_EQ(TextOf("Countdown/Seconds"), "4 seconds left");
    AwaitFirstWave();
    // Escape opens the pause window and Tab the bag. The same key closes each again, and the wait
    // at the end of the pass gives the hero time to be unlocked for the next check.
    for (const std::string key : {"Escape", "Tab"}) {
        Run("expect Character.lockPlayer == false\n key tap " + key);
        const float clock = Survival::currentTimer;
        const int health = Hero().health;
        Run("wait 1\n call Character.CutHealth 10 false\n expect Character.lockPlayer == true");
        // Exact equality is meant: the clock must not advance by a single frame, and the blow of
        // 10 must not count.
        EXPECT_EQ(Survival::currentTimer, clock) << key;
        EXPECT_EQ(Hero().health, health) << key;
        Run("key tap " + key + "\n wait 1");
    }
}

TEST_F(SurvivalRun, APhoneCountsDownAgainAfterThePlayerHasBeenAway) {
    options.device.kind = platform::DeviceKind::Phone;
    OpenLevel(0);
    AwaitFirstWave();
    const float clock = Survival::currentTimer;
    Run("system unfocus\n wait 8");
    // The countdown is back at its full 5 seconds and did not run during the 8 seconds away.
    EXPECT_EQ(TextOf("Countdown/Seconds"), "5 seconds left");
    // At 4.5 seconds after the return the hero is still locked, and at 5.5 he is free, which
    // brackets the countdown of 5.
    Run("system focus\n wait 4.5\n expect Character.lockPlayer == true");
    EXPECT_NEAR(Survival::currentTimer, clock, 0.05f);
    Run("wait 1\n expect Character.lockPlayer == false\n expect Countdown:active == false");
}

TEST_F(SurvivalRun, ALevelThatIsBeingLeftPaysNothing) {
    OpenLevel(3);
    AwaitFirstWave();
    // With one unit left, the next kill would win the level and pay for it. The kill comes after
    // RestartLevel has been clicked, so it must earn nothing.
    Survival::currentSurvivalUnits = 1;
    Run("key tap Escape\n wait 0.5\n click RestartLevel");
    KillAll();
    AwaitSetUp();
    Run("expect Survival.currentLevelID == 0\n expect pref:coinsCollected == 0");
}

TEST_F(SurvivalRun, EveryWayToTheMenuEndsTheRun) {
    const std::string pause = "key tap Escape\n wait 0.5\n";
    for (const std::string& way :
         {pause + "click ToMenu", pause + "click Body/Controls\n click ChangeKeys\n wait 0.5\n click LeaveLevel",
          std::string("call Character.SetHealth 0\n wait 0.5\n click LeaveRun")}) {
        SCOPED_TRACE(way);
        OpenLevel(0);
        AwaitFirstWave();
        // The extra 6 seconds outlast the restart that follows a lost level, so a restart still
        // pending would show itself by leaving the menu.
        Run(way + "\n until scene == main_menu 10\n wait 6");
        Run("expect scene == main_menu\n expect Survival.isSurvivalLevel == false");
    }
}

TEST_F(SurvivalRun, AScoreThatIsNotAcceptedCanBeSentAgain) {
    // Declared before the services, the folder is destroyed after them and so outlives the
    // database inside it.
    const platform::TemporaryFolder folder;
    OpenLevel(Survival::kFinalLevel, Difficult::HARD);
    // The object is handed to nobody: constructing it is what puts it in use. That happens after
    // the level has opened and before the score is sent.
    FlakyServices services(folder.Path() / "services.db");
    Slaughter();
    // Two passes match the two failures the services hold. The second retry is the one that gets
    // through.
    for (int failure = 0; failure < 2; ++failure) {
        Run("wait 7\n expect ConnectionLost:active == true\n expect BoardView:active == false");
        Click({"RetryConnection"});
    }
    Run("until BoardView:active == true 10\n wait 1");
    EXPECT_EQ(TextOf("First/Time"), ScoreText(Survival::survivalScore));
}

}  // namespace
