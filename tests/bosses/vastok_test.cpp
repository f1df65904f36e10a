/*
 * Vastok is fought in level_06, and the tests follow his cycle: volleys, a ram, and the snare that
 * stuns him and lays him open to damage. Where the hero stands decides how a ram ends, so most
 * tests place him first and then wait for the boss to act. Full health on easy is 300 and the
 * snare itself costs 5, which lets a plain health check tell whether he was caught.
 */
#include "bosses/vastok/vastok.h"

#include "bosses/boss_test.h"

namespace {

using namespace engine;
using namespace game;

class VastokTest : public BossTest<BossVastok> {
protected:
    VastokTest() : BossTest("level_06") {}

    /// Waits behind the snare until he has flown into it.
    void Snare() {
        PutHero(8);
        Run("until BossVastok.stunTime > 0 30");
    }

    /// Counts his volleys up to his first ram, and the seeds in the widest of them.
    std::pair<int, int> CountVolleys() {
        PutHero(8);
        int volleys = 0;
        int widest = 0;
        // The limit on frames ends the loop even if he never rams, and the counts then fail the
        // test.
        for (int frame = 0, before = 0; frame < 1800 && Boss().attackCount != BossVastok::kRamming; ++frame) {
            RunFrames();
            const int seeds = static_cast<int>(Number("VastokBulletStage.count"));
            // A rise in the number of seeds from one frame to the next is a volley: 0, 3, 3, 2, 0,
            // 3 makes two, the widest of 3. Seeds of two volleys in the air together would count
            // as one wider volley.
            if (seeds > std::exchange(before, seeds)) ++volleys;
            widest = std::max(widest, seeds);
        }
        return {volleys, widest};
    }
};

TEST_F(VastokTest, ThrowsTwoVolleysAndThenRams) {
    BeginFight();
    EXPECT_EQ(CountVolleys(), std::pair(2, 3));
}

TEST_F(VastokTest, OnHardThrowsMoreAndWiderVolleysAndCallsImps) {
    BeginFight(Difficulty::HARD);
    EXPECT_EQ(CountVolleys(), std::pair(3, 5));
    Boss().SetHealth(Boss().maxHealth / 2 - 1);
    Run("wait 0.1\n expect AISummon.count == 2");
    DieAndExpectAFreshFight();
}

TEST_F(VastokTest, IsHurtOnlyWhileSnaredAndReturnsEverMoreUntilTheHeroWashes) {
    BeginFight();
    // A stun from anything but the snare does not open him to damage.
    Boss().TakeStun(5, {});
    Boss().TakeDamagePunch(40);
    EXPECT_EQ(Boss().health, 300);

    Snare();
    MakeMortal();
    EXPECT_EQ(Boss().health, 295);
    Boss().TakeDamagePunch(40);  // Half of it counts: 5 percent of 20 comes back, and then 25 percent of 20.
    Boss().TakeDamage(40);
    // He loses both blows in full, 295 - 80 = 215. Only the returned damage is halved first: 1 and
    // then 5, which takes the hero from 100 to about 94.
    EXPECT_EQ(Boss().health, 215);
    EXPECT_NEAR(Player().health, 94, 1);
    Run("wait 0.1\n expect VastokReturnDamage.lastValue >= 45");

    Run("jump-to 80 20.6\n expect VastokReturnDamage.lastValue == 0");
    Run("until BossVastok.stunTime <= 0 5\n wait 0.1");
    // His health may have changed while the stun ran out, so it is read again before the last
    // shot.
    const int recovered = Boss().health;
    Boss().TakeDamage(40);
    EXPECT_EQ(Boss().health, recovered);
}

TEST_F(VastokTest, HisRamEndsInTheScytheForAHeroInItsWay) {
    BeginFight();
    PutHero(-2);
    Run("until BossVastok.attackCount == -1 20\n wait 1");
    // Mortal only now, so that the loss of 20 is the ram's alone.
    MakeMortal();
    Run("until Character.stunTime > 0 4");
    EXPECT_EQ(Player().health, 80);
    EXPECT_EQ(Boss().health, 300) << "he never reached the snare";
}

TEST_F(VastokTest, AtHalfHealthLeapsAwayAndSweepsHighWithThornsAndThenLowIntoTheSnare) {
    BeginFight();
    Snare();
    // Exactly half is enough for this stage.
    Boss().SetHealth(150);
    Run("until BossVastok._anim == Spell1 6\n wait 2.1");
    EXPECT_LT(Distance(Boss().Position(), {73.5f, 20}), 0.1f);
    Run("until VastokBulletStage.count > 1 4\n expect BossVastok.isImmortal == true");
    // The second sweep is the low one: he is caught below 19, after starting the first at 20.
    Run("until BossVastok.stunTime > 0 12\n expect BossVastok.y < 19");
}

TEST_F(VastokTest, DyingGivesAFreshFight) {
    BeginFight();
    Snare();
    DieAndExpectAFreshFight();
    // The helper does not look at the snare's cooldown or the returned damage, so they are checked
    // here.
    Run("expect VastokTriggerStun.stunCooldown <= 0\n expect VastokReturnDamage.lastValue == 0");
}

TEST_F(VastokTest, TheCheatKeyIsDeadAsShipped) {
    BeginFight();
    Run("key down T\n wait 0.2");
    EXPECT_EQ(Boss().health, 300);
}

TEST_F(VastokTest, TheCheatKeyWorksWhenTheSettingsSaySo) {
    // Written before the level opens, so that the fight starts with the setting in place. The key
    // is the same as in the test above.
    WriteDataFile("settings.yaml", "developer: {cheatKeys: 1}");
    BeginFight();
    Run("key down T\n wait 0.5");
    EXPECT_EQ(Boss().health, 1);
}

}  // namespace
