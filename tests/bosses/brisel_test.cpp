/*
 * The fight of level_19 is played here with the aura chosen by hand, and each test measures what
 * that aura or a blow costs either side. BeginIn opens the fight and sets the aura, so it comes
 * before any other use of the boss. The tests then write her fields directly to reach a state
 * quickly, and let script lines pass the time and check the outcome. The hero cannot be hurt
 * unless a test makes him mortal.
 */
#include "bosses/brisel/brisel.h"

#include "bosses/boss_test.h"
#include "bosses/brisel/bird.h"
#include "bosses/brisel/displays.h"

namespace {

using namespace engine;
using namespace game;

class BriselTest : public BossTest<BossBrisel> {
protected:
    BriselTest() : BossTest("level_19") {}

    void BeginIn(BossBrisel::Aura aura, Difficulty difficulty = Difficulty::EASY) {
        BeginFight(difficulty);
        Boss().auraID = aura;
        Run("until BriselNumbers.count == 1 3");
    }

    // At exactly half her health HardStage is still false, as the first test shows, so it takes
    // one point less.
    void Enrage() { Boss().SetHealth(Boss().maxHealth / 2 - 1); }

    // Gives the health really lost, not the damage asked for. The loss stays, so one shot adds to
    // the next.
    int DamageOfShot(int count) {
        const int before = Boss().health;
        Boss().TakeDamage(count);
        return before - Boss().health;
    }
};

TEST_F(BriselTest, TheStoneAuraResistsShotsEverMoreButNeverPunches) {
    BeginIn(BossBrisel::kStone);
    Boss().resistanceMultiply = 1;
    Boss().auraTime = 12;
    // Of 30 points 3 are resisted, a tenth. In the hard stage below it is 6, a fifth, which is the
    // 20 that her number shows.
    EXPECT_EQ(DamageOfShot(30), 27);
    Boss().SetHealth(Boss().maxHealth / 2);
    EXPECT_FALSE(Boss().HardStage());
    Enrage();
    EXPECT_EQ(DamageOfShot(30), 24);
    Run("wait 0.05\n expect BriselNumbers.lastValue == 20");

    Boss().auraTime = 1000;
    EXPECT_EQ(DamageOfShot(30), 0);
    Boss().SetHealth(600);
    Boss().TakeDamagePunch(10);
    Boss().TakeInstantDamage(50);
    // 600 less the punch of 10: the instant damage of 50 has taken nothing.
    EXPECT_EQ(Boss().health, 590);
    EXPECT_TRUE(Boss().HardStage()) << "healing does not end it";
    Run("until DamageTrigger.count == 2 5");
}

TEST_F(BriselTest, TheBlackAuraBitesHarderEachTime) {
    BeginIn(BossBrisel::kBlack);
    MakeMortal();
    Run("wait 3\n expect Character.health == 97\n wait 5\n expect Character.health == 91");
    Enrage();
    // From 97 to 91 was a loss of 6 in five seconds; enraged, the same time costs 18.
    Run("wait 5\n expect Character.health == 73\n expect Character.silenceTime > 0");
}

TEST_F(BriselTest, OnHardSheBitesHarderAndKeepsFewerBirds) {
    BeginIn(BossBrisel::kBlack, Difficulty::HARD);
    MakeMortal();
    // On easy the hero still has 91 after the same eight seconds.
    Run("wait 8\n expect Character.health == 85\n expect BriselGorvBird.count == 2");
}

TEST_F(BriselTest, ATouchedBirdMakesHerDrawTheNextAuraAndIsReplaced) {
    BeginIn(BossBrisel::kBlack);
    Run("wait 3");
    Boss().birds[0]->SetPosition(Player().Position() + kUp);
    // The switch comes between 2.5 and 3.1 seconds after the delay begins. The low auraTime then
    // shows that the new aura's clock started afresh.
    Run("until BossBrisel.delayToSwitchAura > 0 5\n wait 2.5\n expect BossBrisel.auraID == 1");
    Run("wait 0.6\n expect BossBrisel.auraID == 2\n expect BossBrisel.auraTime < 0.2\n expect BriselGorvBird.count == "
        "3");
}

TEST_F(BriselTest, TheBlueAuraBurnsEnergyAndDropsHealthAndItsNumberIsNeverBelowZero) {
    BeginIn(BossBrisel::kBlue);
    Boss().energyBurnMultiply = 0;
    RunFrames(2);
    EXPECT_EQ(BriselNumbers::briselNumbers->lastValue, 0);
    Boss().energyBurnMultiply = 1;
    Run("wait 3\n expect Character.energy == 95");

    // The level may hold pickups already, so only the difference counts.
    const float pickups = Number("CollectableItem.count");
    Boss().lifeCrates[0]->TakeDamagePunch(6);
    EXPECT_EQ(Number("CollectableItem.count"), pickups + 1);
}

TEST_F(BriselTest, InHerWrathTheBlueAuraIsAStormThatDyingClearsAway) {
    BeginIn(BossBrisel::kBlue);
    Run("wait 1.5");
    Enrage();
    Run("wait 0.1\n expect BriselBlast.count == 8\n expect BriselGorvBird.timeSlowBirds > 1");
    // Four seconds pass with the menu open, and the storm must stand still for all of them.
    Run("press Menu\n wait 4\n expect BriselBlast.count == 8\n press Menu");
    Run("until BriselRootAttack.count > 1 4");
    DieAndExpectAFreshFight();
    Run("expect BossBriselHandler.count == 0\n expect BossBrisel.HardStage == false");
}

TEST_F(BriselTest, TooMuchDamageFromCloseBySendsAWaveThatCarriesTheHeroAway) {
    BeginIn(BossBrisel::kStone);
    // This shot neither sends a wave nor counts towards one: the punches below still need 79 + 1 =
    // 80.
    DamageOfShot(100);
    Run("expect BriselKnocback.count == 0");

    PutHero(4);
    Boss().TakeDamagePunch(79);
    Run("expect BriselKnocback.count == 0");
    Boss().TakeDamagePunch(1);
    Run("wait 1.4\n expect Character.lockPlayer == true\n expect BriselKnocback.x == 151");
    Run("until Character.lockPlayer == false 4\n wait 0.5");
    EXPECT_NEAR(Player().Position().x, 124.5f, 0.5f);

    Boss().TakeDamagePunch(1000);
    Run("expect BriselKnocback.count == 0");
}

TEST_F(BriselTest, WithoutCloseFightDamageAPunchOnlyCostsEnergy) {
    BeginIn(BossBrisel::kStone);
    Boss().closeFightDamage = false;
    Boss().TakeDamagePunch(30);
    Run("key tap MouseMiddle\n wait 0.1");  // A cheat, and dead as shipped.
    EXPECT_EQ(Boss().health, Boss().maxHealth);
    EXPECT_EQ(Player().energy, 95);
}

}  // namespace
