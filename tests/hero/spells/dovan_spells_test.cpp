/*
 * Checks what is special to Dovan's spells: throws, double damage, the shot that needs him to
 * stand, and the abilities that count only in a survival run. Imps at fixed distances take the
 * blows, and the energy and health that are lost tell what happened. Where chance plays a part, a
 * test repeats the spell and accepts a range of results.
 */
#include <map>

#include "hero/spells/dovan/dovan_punch.h"
#include "hero/spells/dovan/dovan_void.h"
#include "hero/spells/spell_test.h"

namespace game {
namespace {

using namespace engine;

class DovanSpellTest : public SpellTest {
protected:
    void SetUp() override { Choose(Char::DOVAN); }
};

TEST_F(DovanSpellTest, HisKickThrowsNowAndThenAndLeavesTheEnemyWithinReachOfThePunches) {
    const Foe imp = Imp(1.2f);
    const float standingHeight = imp->Position().y;
    Press("J");
    Wait(0.5f);
    EXPECT_GT(imp->Position().y, standingHeight + 0.4);
    Wait(1.2f);
    // The key is still down, so the kicks go on by themselves, and at least three have landed
    // after 1.7 seconds.
    EXPECT_GE(Lost(imp), 3 * 7);

    const int lostToTheChain = Lost(imp);
    Wait(0.6f);
    // Exactly one more kick falls into the last 0.6 seconds.
    EXPECT_EQ(Lost(imp), lostToTheChain + 7);
    EXPECT_NEAR(imp->Position().y, standingHeight, 0.05) << "the second kick came too soon to throw";
}

TEST_F(DovanSpellTest, AKickTimedPastItsEndIsReportedAndStillLands) {
    const Foe imp = Imp(1.2f);
    AllowError("LatePunch0 is due");
    // This lies beyond the end of the kick, so the blow is moved forward to 0.76 seconds, as the
    // log says.
    FindFirst<DovanPunch>()->combo01Time = 2;
    Run("key tap J\n wait 1");
    EXPECT_TRUE(Logged("lands at 0.76 s instead"));
    EXPECT_EQ(Lost(imp), 7);
}

TEST_F(DovanSpellTest, AboutHalfOfHisPunchesDoDoubleDamage) {
    const Foe imp = Imp(1);
    std::map<int, int> timesDealt;
    for (int punch = 0; punch < 200; ++punch) {
        // Full health before each punch makes the loss that of a single punch, and keeps the imp
        // alive through all 200.
        imp->health = imp->maxHealth;
        FindFirst<DovanPunch>()->LatePunch1();
        ++timesDealt[Lost(imp)];
    }
    EXPECT_EQ(timesDealt[7] + timesDealt[14], 200);
    // For about even odds the standard deviation over 200 punches is near 7, so a margin of 30
    // rarely fails by chance.
    EXPECT_NEAR(timesDealt[14], 102, 30);
}

TEST_F(DovanSpellTest, HeCannotShootOnTheMove) {
    // The first script presses the shot while he runs. The second starts to run 0.2 seconds into
    // the shot, before it would land at 0.4. Neither may cost energy.
    Run("key down D\n wait 0.1\n key down L\n wait 1\n key up L\n key up D\n wait 0.5");
    Run("key down L\n wait 0.2\n key down D\n wait 1");
    EXPECT_EQ(Hero().energy, Hero().maxEnergy);
    EXPECT_TRUE(Hero().IsAnimation("Walk"));
}

TEST_F(DovanSpellTest, AMasteredShotIsCheaperAndPiercesButOnlyInARun) {
    Learn(AbilityType::Dovan_Shot, 5);
    const Foe first = Imp(3);
    const Foe second = Imp(6);
    Hold("L", 0.1f);
    Wait(1.5f);
    // Outside a run the learned ability has no effect: the shot costs the full 8 of 100, and the
    // first imp stops it.
    EXPECT_EQ(Hero().energy, 92);
    EXPECT_EQ(Lost(second), 0);

    EnterRun();
    Hold("L", 0.1f);
    Wait(1.5f);
    EXPECT_EQ(Hero().energy, 92 - 3);
    // The first imp has been hit by both shots of 13, the second only by the one that pierced.
    EXPECT_EQ(Lost(first), 26);
    EXPECT_EQ(Lost(second), 13);
}

TEST_F(DovanSpellTest, AMasteredVoidDoesDoubleDamageAndIsSometimesFree) {
    EnterRun();
    Learn(AbilityType::Dovan_Void, 5);
    const Foe imp = Imp(4);
    int freeCasts = 0;
    constexpr int kCasts = 20;
    for (int cast = 0; cast < kCasts; ++cast) {
        // This is just the price of one cast, so a paid one leaves 0 and a free one leaves 45.
        Hero().SetEnergy(45);
        imp->health = imp->maxHealth;
        Hold("I", 1.1f);
        Wait(0.5f);
        EXPECT_EQ(Lost(imp), 96);
        if (Hero().energy == 45) ++freeCasts;
    }
    EXPECT_GT(freeCasts, 0);
    EXPECT_LT(freeCasts, 14);
}

TEST_F(DovanSpellTest, TheVoidOpensHalfwayAndSurvivesTheReleaseOfAnotherKey) {
    const Ref<DovanVoid> spell = FindFirst<DovanVoid>();
    Run("key down K\n wait 1.6\n key down I\n wait 0.1\n key up K\n wait 0.4");
    EXPECT_FALSE(spell->voidObject->IsActive());
    Wait(0.3f);
    EXPECT_TRUE(spell->voidObject->IsActive());
    Wait(0.4f);
    EXPECT_FALSE(spell->voidObject->IsActive());
    // The spell on K costs 5 and the void 45, and each is paid once.
    EXPECT_EQ(Hero().energy, 100 - 5 - 45);
}

}  // namespace
}  // namespace game
