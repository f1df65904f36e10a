/*
 * Checks platforms that step along waypoints, lift, sink, hide or make the hero slide. The hero is
 * set on them or gets there by running or jumping, and his height then shows whether the platform
 * bears him. In the drawn levels, column N spans x from N to N + 1, and the origin puts the top of
 * the lowest row at y 0.
 */
#include "world/platforms/special_platforms.h"

#include "staging_test.h"

using namespace engine;
using namespace game;

using SpecialPlatforms = StagingTest;

TEST_F(SpecialPlatforms, AScriptedOneTurnsRoundAtEachEndOfItsPath) {
    OpenYard();
    const auto platform = Spawn("Platformscen: {waypoints: [., ., .]}")->Get<Platformscen>();
    // ID starts at 0. At the upper end one call is spent on turning, so 2 comes twice; at 0 the
    // next call moves straight on to 1.
    for (const int expected : {1, 2, 2, 1, 0, 1, 2}) {
        platform->HandleWaypoint(platform->ID);
        EXPECT_EQ(platform->ID, expected);
    }
}

TEST_F(SpecialPlatforms, TheHoistCarriesTheHeroUpAndDownAndLetsHimGoWhenItIsRemoved) {
    OpenYard();
    const auto hoist = Place("scripted_platform", {5, 0.75f});
    MoveHero({5, 1.1f}, 3);
    EXPECT_NEAR(Hero().Position().y, 7, 0.1);
    Run("key tap Space\n until Character.y > 9 1\n until Character.y < 1.1 4");

    Wait(0.3f);
    // At this height the hero could only be on the hoist or falling past it. Having a parent
    // proves that he rides, so the removal below really tests letting go.
    ASSERT_TRUE(Hero().Owner().Parent());
    hoist->Destroy();
    Run("until Character.y < 0.1 1");
}

TEST_F(SpecialPlatforms, TheHeroBoardsAHoistByJumpingUpThroughIt) {
    OpenYard();
    Place("scripted_platform", {0, 0.75f});
    // The ride ends at 7, so passing 6.9 shows that he was carried up after landing.
    Run("key tap Space\n until Character.y > 6.9 4");
}

TEST_F(SpecialPlatforms, ARaftHoldsSinksAndFloatsBackButACrumblingLedgeSinksUntilARestart) {
    OpenLevel(R"(
origin: [0, -1]
map: |
  ....,....;....
  ..............
  ..............
  ..............
  .P............
  ##############
)");
    MoveHero({4.5f, 5.05f}, 0.4f);
    EXPECT_NEAR(Hero().Position().y, 5, 0.05);
    Wait(2.1f);
    EXPECT_NEAR(Hero().Position().y, 4, 0.1);

    // The hero touches the second platform for only 0.1 seconds and then stands on the ground for
    // 3. In that time the first floats back to 4.25, while the second goes on sinking without him.
    MoveHero({9.5f, 5.05f});
    MoveHero({1, 0}, 3);
    Run("expect sinking_platform:y == 4.25\n expect crumbling_platform:y < 3.2");
    Run("call Character.Restart\n wait 0.5\n expect PlatformDrowning.count == 2");
    for (const auto& platform : FindAll<PlatformDrowning>()) EXPECT_FLOAT_EQ(platform->Position().y, 4.25f);
}

TEST_F(SpecialPlatforms, AHiddenOneFinishesEachFadeBeforeTheNext) {
    OpenYard();
    const auto platform = Place("hidden_platform", {5, 3})->Get<InvisiblePlatforms>();
    MoveHero({5, 3.1f}, 0.4f);
    EXPECT_TRUE(platform->IsAnimation("VisibleIdle"));
    MoveHero({0, 0});
    MoveHero({5, 3.1f}, 0.2f);
    // The hero is back on the platform, but the fade that began when he left must run to its end
    // before it can show again.
    EXPECT_TRUE(platform->IsAnimation("OnHidden"));
    Wait(0.6f);
    EXPECT_TRUE(platform->IsAnimation("VisibleIdle"));
    EXPECT_NEAR(Hero().Position().y, 3, 0.1);
}

TEST_F(SpecialPlatforms, TheHeroRunsOntoIceAndOffItWithoutCatching) {
    OpenLevel(R"(
origin: [0, -1]
map: |
  .P..........................
  #####______#################
)");
    // The ice covers x 5 to 11, so at 13 the hero has crossed both seams and must have his normal
    // footing back.
    Run(R"(key down D
           until Character.sliceEnabled == true 1
           until Character.x > 13 3
           expect Character.sliceEnabled == false)");
}
