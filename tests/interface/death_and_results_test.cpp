/*
 * Checks the panel shown when the hero dies and the statistics shown when a level ends, both
 * through scripted clicks and direct calls to the interface classes. The death tests kill the hero
 * away from his checkpoint and then tell by his position, purse and cupcakes which way he came
 * back. The result tests start from figures that SetUp puts into UILevelInfo, let UILevelEnd count
 * or skip them, and compare its texts with the stored preferences.
 */
#include "interface/interface_test.h"
#include "interface/results/level_end.h"

namespace game {
using namespace engine;
namespace {

class DeathPanel : public InterfaceTest {
protected:
    /// The hero dies some way from his checkpoint, so that where he comes back tells the two restarts apart.
    void DieFarAway() {
        // Dying beyond 8 leaves a clear gap: x above 7 afterwards means a revival on the spot, x
        // below 1 a return to the checkpoint.
        Run("key down D\n until Character.x > 8 3\n key up D\n wait 0.5\n call Character.SetHealth 0\n wait 1");
    }
};

TEST_F(DeathPanel, CountsDownToTheCheckpointAndHoldsWhilePaused) {
    EnterYard();
    DieFarAway();
    EXPECT_FALSE(IsShown("WatchVideo"));
    // The 8 s spent paused would outlast the whole count. With 1 s gone before the pause and 5 s
    // after it, the text has reached its last second, and the restart follows within one more.
    Run(R"(key tap Escape
           wait 8
           expect Character.isDead == true
           key tap Escape
           wait 5
           expect Countdown:Text.text == 1...
           until Character.isDead == false 1
           expect Character.x < 1
           wait 1.1)");
    EXPECT_FALSE(IsShown("DeathPanel"));
}

TEST_F(DeathPanel, OneCupcakeRevivesOnTheSpotAndASecondPressSpendsNothing) {
    EnterYard("set pref:Item_SiviCupcake 2\n set pref:coinsCollected 5000");
    DieFarAway();
    // The click spends one cupcake of the two. The calls after it find the hero alive and must
    // neither spend the second, charge coins nor move him to the checkpoint.
    Run(R"(click Revive
           call UIDeathMessege.RespawnCharacterAtLastPoint
           call UIDeathMessege.BuyAndRespawn
           call UIDeathMessege.SlideDown false
           expect Character.isDead == false
           expect Character.x > 7
           expect pref:Item_SiviCupcake == 1
           expect pref:coinsCollected == 5000)");
}

TEST_F(DeathPanel, SellsACupcakeOnlyToWhoCanPay) {
    EnterYard("set pref:coinsCollected 999");
    DieFarAway();
    // With 999 coins the click opens a notice, and the hero is still dead 8 s later, so the count
    // does not run out behind it. At 1000, the exact price, the cupcake bought is used up at once,
    // which leaves both coins and stock at 0.
    Run(R"(click Revive
           wait 8
           expect Character.isDead == true
           click CloseNotice
           set pref:coinsCollected 1000
           click Revive
           wait 0.4
           click BuyCupcake
           expect Character.isDead == false
           expect Character.x > 7
           expect pref:coinsCollected == 0
           expect pref:Item_SiviCupcake == 0)");
}

TEST_F(DeathPanel, AStoreThatOwesCupcakesSellsOneThatRevives) {
    EnterYard("set pref:Item_SiviCupcake -3\n set pref:coinsCollected 1000");
    DieFarAway();
    // A stock of -3 is shown as x0. The purchase must still give one usable cupcake and end at 0;
    // merely adding one to the debt would give -2 and no revival.
    Run(R"(expect Owned:Text.text == x0
           click Revive
           wait 0.4
           click BuyCupcake
           expect Character.isDead == false
           expect pref:coinsCollected == 0
           expect pref:Item_SiviCupcake == 0)");
}

TEST_F(DeathPanel, OffersNothingAfterAnOverwhelmingBlow) {
    EnterYard("set pref:Item_SiviCupcake 1");
    // After a blow of 500 neither the cupcake in stock nor the video brings him back, even when
    // the calls bypass the hidden button.
    Run(R"(call Character.CutHealth 500 false
           call UIDeathMessege.RespawnCharacterAtLastPoint
           call UIDeathMessege.RespawnByAd
           expect Character.isDead == true)");
    EXPECT_FALSE(IsShown("Revive"));
    EXPECT_TRUE(IsShown("NoRevive"));
}

TEST_F(DeathPanel, ARestartFromThePauseWindowEndsTheCountdown) {
    EnterYard();
    DieFarAway();
    // He walks away from the checkpoint after the restart. A countdown left running would expire
    // during the last 7 s and carry him back, so x would fall below 4.
    Run(R"(key tap Escape
           wait 0.4
           click ToCheckpoint
           wait 1
           key down D
           wait 1
           key up D
           wait 7
           expect Character.x > 4)");
}

TEST_F(DeathPanel, StaysUpForADeathRightAfterARestart) {
    EnterYard();
    DieFarAway();
    // The second death comes 0.2 s after the first panel is dismissed; the closing of that panel
    // must not take the new one with it.
    Run("click GiveUp\n wait 0.2\n call Character.SetHealth 0\n wait 2");
    EXPECT_TRUE(IsShown("DeathPanel"));
}

TEST_F(DeathPanel, OffersAVideoOnAPhoneUntilTheLastSecond) {
    EnterYardOnPhone();
    DieFarAway();
    EXPECT_TRUE(IsShown("WatchVideo"));
    // The flag holds the count for 8 s, longer than it would last, and Break lets it run on. The
    // offer goes in the last second, but a video that ends then still revives him where he fell.
    Run(R"(set UIDeathMessege.waitForViewVideo true
           wait 8
           call UIDeathMessege.Break
           until UIDeathMessege.ticks < 0.9 6)");
    EXPECT_FALSE(IsShown("WatchVideo"));
    Run("call UIDeathMessege.RespawnByAd\n expect Character.isDead == false\n expect Character.x > 7");
}

class Results : public InterfaceTest {
protected:
    /// Level 7 with 6 of 12 coins, 1 of 4 enemies, no items to find and its one secret missed: 43.75 % on average.
    void SetUp() override {
        EnterYard("set pref:strgameLang en\n set pref:coinsCollected 100");
        // Coins total 10 + 2 = 12, so the shares are 6/12 = 50, 1/4 = 25, 100 for items since
        // there are none, and 0/1 = 0; their sum of 175 over four gives 43.75.
        Run(R"(set UILevelInfo.levelID 7
               set UILevelInfo.coinsCount 10
               set UILevelInfo.coinsCountOfMonsters 2
               set UILevelInfo.enemiesCount 4
               set UILevelInfo.secretsCount 1
               call UILevelInfo.AddData 0 6
               call UILevelInfo.AddData 1 1)");
    }
};

TEST_F(Results, CountsEachFigureInTurnAndRatesTheAverage) {
    EXPECT_TRUE(IsShown("Spell01Button"));
    // The second call arrives halfway through the coins and must not start the count again: 3 of
    // the 6 are shown, and the enemies have not begun.
    Run("call UILevelEnd.ShowStatistics\n wait 0.75\n call UILevelEnd.ShowStatistics");
    const Ref<UILevelEnd> screen = UILevelEnd::levelEnd;
    EXPECT_FALSE(IsShown("Spell01Button")) << "the spell bar would show below the panel";
    EXPECT_EQ(screen->coins->text, "3/12");
    EXPECT_EQ(screen->enemy->text, "0/4");
    EXPECT_FALSE(IsShown("NextLevel"));

    // The preference keeps the exact average, while the panel rounds it to 44%.
    Run("wait 2\n expect pref:levelProgressID7 == 43.75");
    EXPECT_EQ(screen->enemy->text, "1/4");
    EXPECT_EQ(screen->items->color, kGreen);
    EXPECT_EQ(screen->total->text, "A steady glow\n44%");
    EXPECT_TRUE(screen->stars[0]->IsActive());
    EXPECT_FALSE(screen->stars[1]->IsActive());
}

TEST_F(Results, AHastyNextBanksOnceAndStillStoresTheAverage) {
    // Two attempts to leave add the 6 coins once: 100 + 6 = 106.
    Run(R"(call UILevelEnd.ShowStatistics
           wait 0.4
           click SkipResults
           click NextLevel
           call UILevelEnd.StartNextLevel
           expect pref:coinsCollected == 106
           expect pref:levelProgressID7 == 43.75)");
}

TEST_F(Results, BankingOntoAFortuneDoesNotWrapRound) {
    // The purse already holds the largest 32-bit int, so adding the level's 6 coins has to stop
    // there.
    Run(R"(set pref:coinsCollected 2147483647
           call UILevelEnd.ShowStatistics
           call UILevelEnd.StartNextLevel
           expect pref:coinsCollected == 2147483647)");
}

TEST_F(Results, AnAverageOnTheEdgeOfTwoRatingsTakesTheEvenOne) {
    struct Case {
        int coins, enemies, items, secrets;
        int rating;
        std::string_view average;
    };
    // A half rounds to the even neighbour: 66 / 4 = 16.5 gives 16, 198 / 4 = 49.5 gives 50, and
    // 330 / 4 = 82.5 gives 82.
    const Case cases[] = {{0, 0, 0, 0, 0, "0%"},
                          {66, 0, 0, 0, 0, "16%"},
                          {98, 100, 0, 0, 2, "50%"},
                          {100, 100, 100, 30, 2, "82%"},
                          {100, 100, 100, 100, 3, "100%"}};
    UILevelInfo& info = *UILevelInfo::levelInfo;
    // Totals of 100 turn each count into its own percentage.
    info.coinsCount = info.enemiesCount = info.itemsCount = info.secretsCount = 100;
    info.coinsCountOfMonsters = 0;
    UILevelEnd& screen = *UILevelEnd::levelEnd;
    for (const Case& test : cases) {
        // Both ties hold references, so this writes the four counts straight into info; the two
        // lists must keep the same order.
        std::tie(info.characterCoins, info.characterEnemies, info.characterItems, info.characterSecrets) =
            std::tie(test.coins, test.enemies, test.items, test.secrets);
        screen.RiseText();
        EXPECT_EQ(screen.total->text, fmt::format("{}\n{}", screen.rates[test.rating].getString(), test.average));
    }
    EXPECT_EQ(Get("pref:levelProgressID7"), "100");
}

TEST_F(Results, CountsAreCappedAtTotalsThatIncludeTheEnemiesCoins) {
    UILevelInfo::AddData(UILevelInfo::kCoins, 50);
    EXPECT_EQ(UILevelInfo::GetData(UILevelInfo::kCoins, false), 12);
    // The loader's value replaces the count. Added to the 12 already there, it would be capped at
    // 12 and not read 11.
    UILevelInfo::SetDataByLoader(UILevelInfo::kCoins, 11, false);
    EXPECT_EQ(UILevelInfo::GetData(UILevelInfo::kCoins, false), 11);
    // Index 4 lies past the four figures; adding to it is ignored and reading it gives 0.
    UILevelInfo::AddData(4, 1);
    EXPECT_EQ(UILevelInfo::GetData(4, false), 0);
}

}  // namespace
}  // namespace game
