/*
 * Draws small levels as text, sends the hero through them with movement commands, and checks where
 * he ends up or what the game reports. A column is one unit of x counted from the left, and the
 * top of the bottom ground row is y 0, so goals can be read off the drawing. Level and device
 * options are set first, then the commands run, and the position is checked last.
 */
#include "support/drawn_level_test.h"

namespace {

using namespace engine;

class Routes : public DrawnLevelTest {
protected:
    // The height is held tighter than x: stopping half a unit short is fine, but being off by 0.1
    // in y means he is in the air or on another floor.
    static void ExpectHeroAt(Vec2 place) {
        EXPECT_NEAR(Hero().Position().x, place.x, 0.5f);
        EXPECT_NEAR(Hero().Position().y, place.y, 0.1f);
    }
};

class RoutesByDevice : public Routes, public testing::WithParamInterface<std::string> {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the device is already chosen
    // there. Keyboard and pad keep the default device.
    RoutesByDevice() {
        if (GetParam() == "touch") options.device.kind = platform::DeviceKind::Phone;
    }
};

TEST_P(RoutesByDevice, CrossGapsWallsPillarsAndEnemiesBothWays) {
    OpenLevel(
        {
            "...................................................##.............",
            "...................................................##.............",
            "..............###..................................##.............",
            "..............###...#...#.................####.c..................",
            ".P............###...#...#......f..........####.c..................",
            "######....#######...#...#...#########~~~###############.....######",
        },
        "legend: {f: enemy_fighter}");
    Run("steer " + GetParam() + "\n run-to 64");
    ExpectHeroAt({64, 0});
    // The enemy has to be gone before the way back starts. The return takes the same gaps and
    // pillars from their other side.
    Run("expect Enemy.allEnemies == 0\n run-to 2");
    ExpectHeroAt({2, 0});
}

TEST_P(RoutesByDevice, RideAFerryAndALift) {
    OpenLevel({
        "..........................######",
        "..........................######",
        "..........................######",
        "..........................######",
        "..........................######",
        ".P........................######",
        "#####..-.........######.|.######",
    });
    Run("steer " + GetParam() + "\n ride");
    // The landing between ferry and lift covers columns 17 to 22, so x above 17 means the ferry
    // was left on the far side. The last block's top row is six rows above the lowest, hence the
    // goal 30, 6.
    EXPECT_GT(Hero().Position().x, 17);
    Run("ride 30 6");
    ExpectHeroAt({30, 6});
}

INSTANTIATE_TEST_SUITE_P(, RoutesByDevice, testing::Values("keyboard", "pad", "touch"),
                         [](const auto& info) { return info.param; });

TEST_F(Routes, DoubleBackToClimbAndJumpForWhatHangsInTheAir) {
    OpenLevel({
        "....o...............",
        "....................",
        "....................",
        "..######..=.........",
        "....................",
        "....................",
        "...............=....",
        "....................",
        "....................",
        "...........###......",
        "....................",
        ".P..................",
        "####################",
    });
    // The o in column 4 of the top row has its centre at 4.5, 11.5. After taking it he drops to
    // the ledge below, whose top is at 9. The way there leads right over the lower ledges and then
    // back left.
    Run("jump-to 4.5 11.5\n wait 1\n expect Character.coins > 0");
    ExpectHeroAt({4.5f, 9});
    Run("jump-to 4 0");
    ExpectHeroAt({4, 0});
}

TEST_F(Routes, BreakThroughWhatCannotBeJumpedAndEndAtTheExit) {
    // The two c cells fill the corridor from floor to ceiling, so there is no way over them.
    OpenLevel({"################", "......c.........", ".P....c......X..", "################"});
    Run("run-to exit\n expect UILevelEnd.isActive == true");
}

TEST_F(Routes, ChangePlatformsOnTheWay) {
    // No ground lies between columns 5 and 27. The second platform's End sits six units to its
    // left, towards the first one, so the hero has to change over between them.
    OpenLevel({".P................................", "#####..-................<...######"},
              "legend: {<: {extends: moving_platform, children: {End: {at: [-6, 0]}}}}");
    Run("ride 31");
    ExpectHeroAt({31, 0});
}

TEST_F(Routes, KeepTheirFootingOnIce) {
    OpenLevel({".P..................................", "############...###...##...##########"},
              "legend: {'#': {extends: forest_ground, IceTrigger: {}}}");
    // The wait comes before the position check so that sliding on after the stop would show.
    Run("set Character.iceJumpChance 100\n run-to 34\n wait 2");
    ExpectHeroAt({34, 0});
}

class RoutesByHero : public Routes, public testing::WithParamInterface<int> {};
// Range leaves out its end, so the heroes are 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(, RoutesByHero, testing::Range(0, 3));

TEST_P(RoutesByHero, FightGoesAfterEnemiesOnOtherFloors) {
    chosenHero = static_cast<game::CharChoice::Char>(GetParam());
    // One enemy stands on a block two cells high and the other behind the hero on his own floor,
    // so he must both climb and turn back.
    OpenLevel({"............f...", "..........#####.", "f......P..#####.", "################"},
              "legend: {f: enemy_fighter}");
    Run("fight 15\n expect Enemy.allEnemies == 0");
}

TEST_F(Routes, SayWhereTheHeroGotStuck) {
    OpenLevel({".P..................", "######.........#####"});
    // The gap starts at column 6, so he stops with an x of 5 or 6 before the point; the leading
    // dot in the pattern matches whichever character stands before that digit.
    EXPECT_THAT(FailureOf("run-to 18"), testing::ContainsRegex("no way on; the hero is at .[56]"));
    EXPECT_THAT(FailureOf("ride"), testing::HasSubstr("no moving platform"));
    // This case comes last because the hero stays locked after it.
    EXPECT_THAT(FailureOf("call Character.LockPlayer true\n run-to 1"), testing::HasSubstr("still locked"));
}

}  // namespace
