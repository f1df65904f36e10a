/*
 * Checks how the hero runs, jumps, falls and slides, in small levels drawn as rows of text.
 * Scripts press keys or move the stick and let time pass, and the tests then compare his position,
 * speed and pose with the expected numbers. Keys stay down from one script to the next until they
 * are released. Several tests repeat one move from many starting points or after many delays, to
 * find the odd frame or spot where he would get stuck.
 */
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "hero/follower.h"
#include "support/drawn_level_test.h"

namespace {

using namespace engine;
using namespace game;

class HeroMovement : public DrawnLevelTest {
protected:
    static std::string Pose() { return Hero().animator->CurrentState(); }

    /// Runs until the hero stands again, and gives the greatest height on the way.
    float FlyToLanding() {
        float apex = Hero().Position().y;
        // The limit of 300 frames turns a hero who hangs somewhere into a failure instead of an
        // endless loop.
        for (int frame = 0; frame < 300 && !Hero().grounded(); ++frame) {
            RunFrames();
            apex = std::max(apex, Hero().Position().y);
        }
        EXPECT_TRUE(Hero().grounded());
        return apex;
    }
};

TEST_F(HeroMovement, RunsTurnsAndStopsDead) {
    OpenFlatLevel();
    Run("key down A\n wait 1");
    // He starts at 20.5 and runs at 7 a second. The tolerance leaves room for getting up to speed.
    EXPECT_NEAR(Hero().Position().x, 20.5f - 7, 0.4f);
    EXPECT_EQ(Pose(), "Walk");
    EXPECT_FALSE(Hero().facedRight());

    // The key A is still held, so both directions are asked for at once.
    Run("key down D\n wait 0.1");
    EXPECT_TRUE(Hero().facedRight()) << "right wins over left";

    Run("key up A\n key up D");
    const float stoppedAt = Hero().Position().x;
    Run("wait 0.5");
    EXPECT_NEAR(Hero().Position().x, stoppedAt, 0.01f);
    EXPECT_EQ(Pose(), "Idle");
}

TEST_F(HeroMovement, TheStickOverridesTheKeysPastItsDeadZone) {
    OpenFlatLevel();
    // A tilt of 0.04 is within the dead zone and leaves the key in charge. At 0.4 the stick wins,
    // with less than full speed, though D is still down.
    Run("key down D\n pad stick -0.04 0\n expect Character.horizontal == 1");
    Run("pad stick -0.4 0\n expect Character.horizontal < 0\n expect Character.horizontal > -1");
}

TEST_F(HeroMovement, AJumpHasItsHeightItsReachAndItsPoses) {
    OpenFlatLevel();
    Run("key down D\n key tap Space");
    const float takeOff = Hero().Position().x;
    Run("wait 0.2");
    EXPECT_EQ(Pose(), "Jump");
    // The second tap comes in mid-air. If it worked, his speed would point upwards again.
    Run("until Character.characterState == Fall 1\n key tap Space");
    EXPECT_EQ(Pose(), "Fall");
    EXPECT_LT(Hero().velocity().y, 0) << "there is no second jump";
    FlyToLanding();
    // At a speed of 7 this reach means about three quarters of a second in the air.
    EXPECT_NEAR(Hero().Position().x - takeOff, 5.3f, 0.3f);

    Run("key up D\n wait 0.2");
    EXPECT_EQ(Pose(), "Idle");
    Run("key tap Space");
    // He stands at height 0, so the greatest height is also the height of the jump.
    EXPECT_NEAR(FlyToLanding(), 3.7f, 0.15f);
}

TEST_F(HeroMovement, NoJumpIsLostOnAnyFrameOfARunOrRightAfterLanding) {
    OpenLevel({".P" + std::string(98, '.'), std::string(100, '#')});
    Run("key down D");
    // Each round waits one frame longer after landing, from none to eleven. Twelve jumps of about
    // 5.3 take some 64 of the 100 columns, so he does not run out of ground.
    for (int framesOnGround = 0; framesOnGround < 12; ++framesOnGround) {
        RunFrames(framesOnGround);
        Run("key tap Space");
        EXPECT_GT(FlyToLanding(), 3.5f) << framesOnGround;
    }
}

TEST_F(HeroMovement, AJumpStillWorksJustAfterALedgeButNotLater) {
    OpenLevel({".P........", "#####.....", "#####.....", "#####.....", "#####.....", "#####.....", "##########"});
    // The grace after leaving the ledge ends somewhere between 0.1 and 0.3 seconds.
    for (const auto& [delay, jumps] : {std::pair{"0.1", true}, {"0.3", false}}) {
        // The plateau is five rows high, so this puts him just above it, also after the first
        // round has dropped him to the floor.
        Hero().SetPosition({2, 5.1f});
        Run("wait 1.2\n key down D\n until Character.isGrounded == false 2\n key up D");
        Run(std::string("wait ") + delay + "\n key tap Space");
        EXPECT_EQ(Hero().velocity().y > 10, jumps) << delay;
        FlyToLanding();
    }
}

TEST_F(HeroMovement, SlidesAlongAWallThatHePushesAgainst) {
    std::vector<std::string> rows(8, ".....#");
    rows.insert(rows.end(), {"..P..#", "######"});
    OpenLevel(rows);
    Run("key down D\n wait 1.5");
    for (int jump = 0; jump < 2; ++jump) {
        const double start = Time::Now();
        Run("key tap Space");
        EXPECT_NEAR(FlyToLanding(), 3.7f, 0.15f);
        // The height alone would not show a hero who sticks to the wall and comes down slowly, so
        // the time is limited too.
        EXPECT_LT(Time::Now() - start, 1.15);
        EXPECT_NEAR(Hero().Position().y, 0, 0.05f);
    }
}

TEST_F(HeroMovement, NeverHangsOnAStackOfCrates) {
    OpenLevel({"......c.........", "......c.........", "......c.........", ".P....c.........", "################"});
    // The crates are stacked four high. The small step tries about a hundred heights, so that his
    // feet meet the edges between crates at many offsets.
    for (float height = 0.3f; height < 4; height += 0.037f) {
        Hero().SetPosition({5.7f, height});
        // Each drop begins at rest, whatever speed the former one ended with.
        Hero().physics->SetVelocity({});
        Run("key down D\n wait 0.8");
        const bool isOnTheWayOver = Hero().Position().x > 5.9f;
        EXPECT_TRUE(Hero().grounded() || isOnTheWayOver) << height << " ends at " << Hero().Position().y;
        Run("key up D");
    }
}

TEST_F(HeroMovement, DropsFromACeilingAndRunsThroughALowTunnel) {
    OpenLevel({"############", "......######", ".P..........", "............", "############"});
    Run("key tap Space");
    // The ceiling is at 3 and he is 1.64 tall, so his feet get no higher than 1.36.
    EXPECT_NEAR(FlyToLanding(), 3 - 1.64f, 0.1f);
    Run("key down D\n until Character.x > 10 1.5");
}

TEST_F(HeroMovement, NeverHangsOnTheCornerOfALedge) {
    OpenLevel({"........############", "........############", ".P......############", "####################"});
    // The ledge begins at 8 and is 3 high. Shifting the start by 0.17 lets him meet its corner at
    // many points of the jump.
    for (float start = 2; start < 7.5f; start += 0.17f) {
        Hero().SetPosition({start, 0.02f});
        Run("wait 0.2\n key tap Space\n key down D\n wait 1.4\n key up D");
        const float height = Hero().Position().y;
        // Only the floor at 0 and the top at 3 are places to stand, so any other height means that
        // he hangs.
        EXPECT_TRUE(std::abs(height) < 0.05f || std::abs(height - 3) < 0.05f) << start << " ends at " << height;
    }
}

TEST_F(HeroMovement, JumpsAtFullHeightFromALiftAndFromAnyOtherParent) {
    OpenLevel({".P..........", "####..|.....", "############"});
    Hero().SetPosition(FindByName("Deck")->Position() + kUp * 0.5f);
    Run("wait 0.6");
    // Standing on the lift makes it his parent. The rest of the test means nothing without that,
    // hence the assertion.
    ASSERT_TRUE(Hero().Owner().Parent());
    // The lift may be at any height by now, so the jump is measured from where he stands.
    float floor = Hero().Position().y;
    Run("key tap Space");
    EXPECT_GT(FlyToLanding() - floor, 3.5f);

    Hero().SetPosition({1.5f, 1.02f});
    Run("wait 0.5");
    Hero().Owner().SetParent(GameObject::Create("Cart"));
    Run("wait 0.2\n key tap Space");
    // The jump must let go of a parent that is no lift as well.
    EXPECT_FALSE(Hero().Owner().Parent());
    EXPECT_GT(FlyToLanding() - 1, 3.5f);
}

TEST_F(HeroMovement, FallsNoFasterThanTheLimitAndGlidesWithTheCompanion) {
    OpenFlatLevel();
    Hero().SetPosition({20, 60});
    Run("wait 1.5");
    EXPECT_NEAR(Hero().velocity().y, -25, 0.7f);
    FlyToLanding();

    Run("pad stick 0 1\n wait 0.2\n key tap Space\n wait 2");
    // A plain jump is over in less than 1.15 seconds, so being this high after 2 shows that he
    // glides.
    EXPECT_GT(Hero().Position().y, 2);
    EXPECT_EQ(Pose(), "Jump");
    EXPECT_LT(Distance(Follower::main->follower->Position(), Hero().Position() + kUp * 2), 0.4f);
}

TEST_F(HeroMovement, SlowsDivideTheSpeedUnlessHeIsImmortal) {
    OpenFlatLevel();
    Run("key down D");
    const auto speedAfter = [&](const std::string& call) {
        Run("call Character." + call + "\n wait 0.05");
        return Hero().velocity().x;
    };
    // The full speed of 7 is divided by 7 here and by 2 in the next call. The later slow replaces
    // the earlier one: together they would leave 0.5.
    EXPECT_FLOAT_EQ(speedAfter("SetSmooth 5 7"), 1);
    EXPECT_FLOAT_EQ(speedAfter("SetSlow 5"), 3.5f);
    // The slow is still running, and immortality overrides it.
    EXPECT_FLOAT_EQ(speedAfter("SetImmortality 5"), 7);
}

TEST_F(HeroMovement, SlidesOnIceWhereAJumpCanEndInATumble) {
    OpenFlatLevel("legend: {'#': {extends: forest_ground, IceTrigger: {}}}");
    Run("key down D\n wait 0.5\n key up D");
    const float letGoAt = Hero().Position().x;
    Run("wait 0.5");
    // On plain ground he stops within 0.01, so this distance is due to the ice.
    EXPECT_GT(Hero().Position().x, letGoAt + 0.3f);

    // So high a chance takes luck out of the test.
    Run("set Character.iceJumpChance 101\n key tap Space");
    EXPECT_GT(Hero().stunTime, 0.9f);
    EXPECT_NEAR(Hero().Position().y, 0, 0.05f);
}

TEST_F(HeroMovement, ATriggerThatIsNotGroundHoldsNobodyUp) {
    OpenFlatLevel("objects: {Mist: {at: [20, 8], BoxCollider: {size: [6, 8], isTrigger: true}}}");
    Hero().SetPosition({20, 10});
    // The floor is 10 below him. At the speed limit of 25 he falls at most 7.5 in this time, so
    // only the trigger could hold him.
    Run("wait 0.3\n expect Character.isGrounded == false");
}

}  // namespace
