/*
 * Checks how platforms move, wait, pause and end, and how they carry whoever stands on them. Add
 * spawns a platform and hands back its WalkablePlatform, Board drops the hero onto it, and the
 * tests compare positions after set waits. A rider's object becomes a child of the platform's
 * object for as long as he rides, which is why leaving and destroying a platform are tested as
 * well as the ride. The numbers rest on the speed and path in the templates.
 */
#include "engine/physics/body.h"
#include "level_test.h"
#include "world/platforms/walkable_platform.h"

namespace game {
namespace {
using namespace engine;

class PlatformTest : public LevelTest {
protected:
    // The component can sit on a child such as Deck, so Owner() of the result may be that child
    // and not the spawned root.
    Ref<WalkablePlatform> Add(const std::string& yaml, Vec2 position) {
        return Spawn(yaml, position)->GetInChildren<WalkablePlatform>();
    }

    // A failed ASSERT leaves only this helper; the test that called it goes on.
    void Board(const WalkablePlatform& platform) {
        Hero().SetPosition(platform.Position() + Vec2(0, 0.6f));
        Wait(0.5f);
        ASSERT_TRUE(Hero().Owner().Parent() == &platform.Owner());
    }
};

TEST_F(PlatformTest, ShuttlesAndRestartsFromTheEndItLastLeft) {
    OpenYard();
    const auto platform = Add("extends: moving_platform", {10, 5});
    Wait(2);
    EXPECT_NEAR(platform->Position().x, 14, 0.1f);
    Wait(2);
    // At 2 units a second the platform reaches 16 after 3 seconds and is back at 14 after 4. The
    // sign of movement.x tells this from a platform that stopped, and the restart then puts it at
    // 16, the end it last left.
    EXPECT_NEAR(platform->Position().x, 14, 0.3f);
    EXPECT_LT(platform->movement.x, 0);

    WalkablePlatform::RestartPoints();
    EXPECT_EQ(platform->Position(), Vec2(16, 5));
}

TEST_F(PlatformTest, WaitsForTheHeroCarriesHimAndGoesOnWithoutHim) {
    OpenYard();
    const auto platform =
        Add("{extends: moving_platform, children: {Deck: {WalkablePlatform: {needCharacter: true}}}}", {10, 5});
    Wait(1);
    EXPECT_EQ(platform->Position().x, 10);

    Board(*platform);
    Wait(1.5f);
    EXPECT_GT(Hero().Position().x, 13);
    EXPECT_NEAR(Hero().Position().x, platform->Position().x, 0.2f);

    Run("key down Space\n wait 0.2\n key up Space");
    EXPECT_FALSE(Hero().Owner().Parent());
    EXPECT_GT(Hero().Position().y, 6.5f);
    // Riding must not leave the hero with a changed gravity once he has jumped off.
    EXPECT_EQ(Hero().physics->gravityScale, 3);
    EXPECT_GT(platform->Position().x, Hero().Position().x + 0.2f);
}

TEST_F(PlatformTest, ALiftKeepsItsRiderUpAndDown) {
    OpenYard();
    const auto lift = Add("extends: lift", {10, 2});
    Board(*lift);
    // Checking every frame catches a short hop or sag that a single check at the end would miss.
    for (int frame = 0; frame < 330; ++frame) {
        RunFrames();
        ASSERT_NEAR(Hero().Position().y - lift->Position().y, 0.25f, 0.08f) << "in frame " << frame;
    }
    EXPECT_TRUE(Hero().grounded());
}

TEST_F(PlatformTest, RunningWithItIsNoFasterThanOnTheGround) {
    OpenYard();
    // The deck is 20 wide so that the hero cannot run off it during the test.
    const auto platform = Add("{extends: moving_platform, children: {Deck: {BoxCollider: {size: [20, 0.5]}}}}", {0, 5});
    Board(*platform);
    Run("key down D\n wait 0.4");
    const float from = Hero().Position().x;
    Wait(0.5f);
    // The platform itself covers about 1 unit in this half second, so adding its speed to the
    // hero's would break the 0.2 limit.
    EXPECT_NEAR(Hero().Position().x - from, Hero().speed * 0.5f, 0.2f);
}

TEST_F(PlatformTest, CarriesAnEnemy) {
    OpenYard();
    const auto platform = Add("extends: moving_platform", {30, 5});
    Run("spawn enemy_fighter 30 6.2\n wait 2.5");
    EXPECT_NEAR(Number("Enemy.x"), platform->Position().x, 0.6f);
    EXPECT_NEAR(Number("Enemy.y"), 6, 0.1f);
}

TEST_F(PlatformTest, ItsRiderOutlivesIt) {
    OpenYard();
    const auto platform = Add("extends: moving_platform", {10, 5});
    Board(*platform);
    platform->Owner().Destroy();
    Wait(1.5f);
    // Hero() dereferences this pointer, so it must be checked before the next line uses it.
    ASSERT_TRUE(Character::activeCharacter);
    EXPECT_NEAR(Hero().Position().y, 0, 0.1f);
}

TEST_F(PlatformTest, TheHeroJumpsUpThroughALedgeAndStandsOnIt) {
    OpenYard();
    Spawn("extends: forest_platform", {0, 2.75f});
    Run("key down Space\n wait 0.2\n key up Space\n wait 1.5");
    EXPECT_NEAR(Hero().Position().y, 3, 0.1f);
    EXPECT_TRUE(Hero().grounded());
}

TEST_F(PlatformTest, HoldsThroughThePauseAndAMomentLonger) {
    OpenYard();
    const auto platform = Add("extends: moving_platform", {10, 5});
    Run("wait 0.2\n key tap Escape\n wait 0.1");
    const Vec2 held = platform->Position();
    Run("wait 1\n key tap Escape\n until UIPauseManager.isPaused == false 2\n wait 0.05");
    // The pause has been over for 0.05 seconds here, yet the platform must not have moved at all.
    EXPECT_EQ(platform->Position(), held);
    Wait(0.2f);
    EXPECT_GT(platform->Position().x, held.x);
}

TEST_F(PlatformTest, ATimedBridgeBearsTheHeroUntilItsTimeIsUp) {
    OpenLevel(R"(
legend: {B: timed_bridge}
map: |
  .P.B.........
  #####......##
)");
    // The gap runs from x 5 to 11, so beyond 7 only the bridge can bear the hero.
    Run("key down D\n until Character.x > 7 3\n key up D\n wait 2\n expect Character.grounded == true");
    Run("until Character.isDead == true 4");
}

}  // namespace
}  // namespace game
