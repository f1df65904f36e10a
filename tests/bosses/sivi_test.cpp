/*
 * Her fight in level_12 is taken apart here, one attack or stage at a time. The helpers bring
 * about a situation, such as a raised shield, a finished curse or a sword stuck at a given place,
 * and return only when it is there. Most tests silence the attacks they do not want by giving them
 * delays of 999, so that a change in health has one possible cause. Positions are mostly given
 * from the middle of the room, and all of them need BeginFight first.
 */
#include "bosses/sivi/sivi.h"

#include "bosses/boss_test.h"
#include "bosses/sivi/markers.h"
#include "bosses/sivi/shield.h"
#include "bosses/sivi/swords.h"

namespace {

using namespace engine;
using namespace game;

class SiviBossTest : public BossTest<BossSivi> {
protected:
    SiviBossTest() : BossTest("level_12") {}

    // Nothing of hers comes by itself after this. A test that wants one attack back sets that
    // delay to 0 again.
    void KeepHerStill() {
        Boss()._shadowStepDelay = Boss()._lightSwordDelay = 999;
        Boss().speed = 0;
    }

    void RaiseShield() {
        // 100 is below 126, where the last stage begins, as the first test shows.
        Boss().SetHealth(100);
        Run("until SiviSigmentedShield.count == 1 5");
    }

    /// Has her make a speech, and waits until its curse has come down on the hero where he stands.
    void SufferCurse(float x) {
        PutHero(x);
        Boss().takenDamage = 100;
        // The curse must be seen to come before its end is awaited, or a count that is still 0
        // would end the wait at once.
        Run("until SiviCorruptionBuff.count == 1 10\n until SiviCorruptionBuff.count == 0 4\n wait 1");
    }

    GameObject& StickSword(float x) {
        GameObject& sword = *FindTemplate("sivi_stuck_sword").CreateAt(Room().Position() + Vec2(x, 0.4f));
        RunFrames(2);
        return sword;
    }

    void ThrowSplinter() {
        FindTemplate("sivi_splinter").CreateAt(Boss().Position() + Vec2(6, -0.3f));
        Run("until SiviShieldDestroyer.count == 0 3");
    }
};

TEST_F(SiviBossTest, HerHealthChoosesHerStageAndHealingNeverTakesHerBack) {
    BeginFight();
    // The health goes down across each border by a single point: 270 and 269, then 126 and 125.
    // The order matters, as all steps share one fight, and the last heals her to 360 without
    // changing the stage.
    const std::pair<int, const char*> steps[] = {
        {270, "Duel"}, {269, "Curse"}, {126, "Curse"}, {125, "Shield"}, {360, "Shield"}};
    for (const auto& [health, stage] : steps) {
        Boss().SetHealth(health);
        RunFrames(2);
        EXPECT_EQ(Get("BossSivi.stage"), stage) << health;
    }
}

TEST_F(SiviBossTest, HerShadowStepStrikesAHeroWhoStandsEvenWithHisFaceToTheWall) {
    BeginFight();
    Boss()._lightSwordDelay = 999;
    PutHero(12.15f);
    MakeMortal();
    Run("until BossSivi.shadowWalk == true 5");
    // A shot during the shadow walk does nothing: her health is still 360 at the end.
    Boss().TakeDamage(10);
    Run("until Character.health == 91 5\n wait 1");
    EXPECT_EQ(Boss().health, 360);
    EXPECT_LT(Boss().Position().x, 97);
}

TEST_F(SiviBossTest, ASwordRisesAndFliesAtAHeroWhoHasSteppedAside) {
    BeginFight();
    KeepHerStill();
    MakeMortal();
    Boss()._lightSwordDelay = 0;
    Run("until SiviSwordBullet.count == 1 1");
    // The hero moves once the sword exists. It leaves him unhurt for 2.5 seconds and must still
    // find him at his new place.
    PutHero(0);
    Run("wait 2.5\n expect Character.health == 100\n until SiviSwordsCounter.hits == 1 2\n expect Character.health == "
        "93");
}

TEST_F(SiviBossTest, StuckSwordsChainUpAndABeamHurtsInBeatsUntilOneIsBroken) {
    BeginFight();
    KeepHerStill();
    MakeMortal();
    PutHero(0);
    // Beams join neighbours, so swords at -8, -4 and 4 make two, and the hero at 0 stands in the
    // second. Breaking the sword at 4 takes that one away, and the sword at -2 then makes a new
    // one that ends short of him.
    StickSword(-8);
    StickSword(-4);
    GameObject& last = StickSword(4);
    Run("expect LightStrike.count == 2\n wait 0.6\n expect Character.health == 100\n wait 1.2");
    EXPECT_EQ(Player().health, 96);

    last.Destroy();
    Run("wait 1\n expect LightStrike.count == 1\n expect Character.health == 96");
    StickSword(-2);
    Run("expect LightStrike.count == 2");
}

TEST_F(SiviBossTest, APhoneGetsTenBeamsAFight) {
    // Set before the level opens, so that the whole fight runs as on a phone.
    options.device.kind = platform::DeviceKind::Phone;
    BeginFight();
    KeepHerStill();
    // Thirteen swords in a row would make twelve beams, two more than the limit.
    for (int sword = 0; sword < 13; ++sword) StickSword(static_cast<float>(sword - 6));
    Run("expect LightStrike.count == 10");
}

TEST_F(SiviBossTest, FleesToAFarPointOrElseToTheFarthest) {
    BeginFight();
    PutHero(0);
    // The choice is random, so a single draw would prove little.
    for (int draw = 0; draw < 50; ++draw) EXPECT_GE(Distance(Boss().FindBestPointRandom(), Player().Position()), 4);

    float x = 0;
    // The points are lined up to the hero's right, half a unit apart. Afterwards x holds the
    // offset of the last, which is the farthest.
    for (const Ref<SiviEscapePoint>& point : FindAll<SiviEscapePoint>()) {
        point->SetPosition(Player().Position() + Vec2(x += 0.5f, 0));
    }
    EXPECT_NEAR(Boss().FindBestPointRandom().x, Player().Position().x + x, 0.01);
}

TEST_F(SiviBossTest, EachSpeechEndsInAPoolOrAStrongerOneAndDyingClearsThemAway) {
    BeginFight();
    Boss().SetHealth(200);
    SufferCurse(-5);
    SufferCurse(-7);
    // Curses at -5 and -7 are close enough to share one pool of double strength. The one at 10
    // makes a second pool.
    Run("expect SiviCorruptedWater.count == 1\n expect SiviCorruptedWater.x == 78.5\n expect ObjectDPT.multiply == 2");
    SufferCurse(10);
    Run("expect SiviCorruptedWater.count == 2");

    RaiseShield();
    Run("until SiviLightSword.count > 0 8\n call BossSivi.DropGround\n until BossSiviTrecker.count == 2 3");
    DieAndExpectAFreshFight();
    Run("expect BossSivi.stage == Duel\n expect LightStrike.counter == 0");
}

TEST_F(SiviBossTest, TheThirdSplinterThroughOnePaneThrowsHerDownForAWhile) {
    BeginFight();
    Run("spawn dropped_coin 75 -33");  // Loot changes which layers meet.
    RaiseShield();
    Boss()._circledSwordDelay = 999;
    // With the ring at rest all three splinters meet the same pane. The shot and the first two
    // cost her nothing, and the third takes 25.
    Run("set SiviSigmentedShield.rotationSpeed 0");
    Boss().TakeDamage(10);
    ThrowSplinter();
    ThrowSplinter();
    EXPECT_EQ(Boss().health, 100);
    ThrowSplinter();
    EXPECT_EQ(Boss().health, 75);

    Run("until BossSivi.isImmortal == false 2\n wait 10");
    EXPECT_LT(Distance(Boss().Position(), BossSivi::dropPoint), 0.5f);
    // The stun starts her time on the ground again. Had the first count run on, the shield would
    // be back after about 10 seconds, not 20.
    Boss().TakeStun(1, {});
    EXPECT_EQ(Boss().timeInOut, 20);
    Run("wait 19.5\n expect SiviSigmentedShield.count == 0\n until SiviSigmentedShield.count == 1 2");
}

TEST_F(SiviBossTest, OnEasyHalfOfHerRingBreaksByItself) {
    BeginFight();
    RaiseShield();
    Run("until SiviSwordBullet.count == 8 5");
    // Half of the eight swords are marked to break on the ground; the splinters awaited below come
    // from them.
    EXPECT_EQ(std::ranges::count_if(FindAll<SiviSwordBullet>(), [](auto sword) { return sword->initByHitGround; }), 4);
    Run("until SiviShieldDestroyer.count > 0 3\n expect BossSivi.health == 100");
}

TEST_F(SiviBossTest, OnHardSheHealsNoSwordBreaksByItselfAndSheIsDownHalfAsLong) {
    BeginFight(Difficulty::HARD);
    RaiseShield();
    Run("until SiviSwordBullet.count == 8 5\n until SiviSwordBullet.count == 0 4\n wait 0.2");
    Run("expect SiviShieldDestroyer.count == 0\n expect BossSivi.health > 108\n call BossSivi.DropGround");
    EXPECT_EQ(Boss().timeInOut, 10);
}

TEST_F(SiviBossTest, AWinPassesTheVerdictOnTheSwordsAndFreesTheHeroAgain) {
    BeginFight();
    Boss().Kill();
    // The hero is free before the win as well, so the lock must be seen before its release means
    // anything.
    Run("until Character.lockPlayer == true 2\n until Character.lockPlayer == false 3");
    EXPECT_TRUE(Logged("SIVI EVASION GETS OK"));
}

}  // namespace
