/*
 * Checks loads that hang from chains and ropes, swinging and standing saws, and a stack that
 * collapses. The cases let a rig come to rest, then shoot it, stand on it or touch it, and read
 * where load and hero end up. Chains and ropes differ in which shots break them, so the tag given
 * to Shot matters. The waits are needed because the results come from the physics.
 */
#include "enemies/projectiles/abstract_bullet.h"
#include "staging_test.h"
#include "world/hanging/chain.h"
#include "world/hanging/rope.h"

using namespace engine;
using namespace game;

using Hanging = StagingTest;

TEST_F(Hanging, CargoHangsSteadilyOnAnyLengthOfChainAndBearsTheHero) {
    OpenYard();
    for (const float drop : {1.0f, 2.0f, 6.0f}) {
        SCOPED_TRACE(drop);
        const auto rig =
            Spawn(fmt::format("{{extends: hanging_cargo, children: {{Cargo: {{at: [0, {}]}}}}}}", -drop), {10, 12});
        const auto chain = rig->Get<Chain>();
        Wait(1.5f);
        // The number of links is the drop divided by 0.32 with the fraction cut off: 1 gives 3, 2
        // gives 6 and 6 gives 18.
        EXPECT_EQ(chain->sigments, static_cast<int>(drop / 0.32f));
        const Vec2 rest = chain->cargo->Position();
        // The cut leaves less than one link of difference, for a drop of 6 it is 6 - 18 * 0.32 =
        // 0.24, which is why 0.35 is allowed.
        EXPECT_LT(Distance(rest, {10, 12 - drop}), 0.35);
        Wait(0.7f);
        // Near the anchor is not enough: between the two readings the cargo must hardly move, or
        // it is still swinging.
        EXPECT_LT(Distance(chain->cargo->Position(), rest), 0.01);

        MoveHero(rest + Vec2(0.6f, 1), 2);
        EXPECT_NEAR(Hero().Position().y, rest.y - 0.65, 0.1);
        // The hero is taken off before the rig is destroyed under him, so the next length starts
        // from the same place.
        MoveHero({0, 0});
        rig->Destroy();
    }
}

TEST_F(Hanging, AnyShotBreaksAChainAndTheCargoDrops) {
    OpenYard();
    const auto cargo = Place("hanging_cargo", {10, 8})->GetInChildren<Cargo>();
    Wait(1);
    // One unit below the anchor the shot meets the chain, not the cargo. Its tag is Item, which a
    // rope ignores.
    Shot({10, 7}, "Item");
    Wait(2);
    EXPECT_TRUE(Logged("BulletEnter!"));
    EXPECT_NEAR(cargo->Position().y, 1.95, 0.1);
}

TEST_F(Hanging, DovanShootsAChainDownFromALedge) {
    OpenLevel(R"(
origin: [0, -1]
map: |
  ############
  ......&.....
  .P..........
  ###.........
  ###.........
  ###.........
  ###.........
  ############
)");
    // The hero's own shot has to do the work here, aimed from the ledge; the cargo then has three
    // seconds to fall below 2.1.
    Run("key down L\n wait 0.8\n key up L\n until Cargo.y < 2.1 3");
}

TEST_F(Hanging, ACageFallsAwayAndLeavesItsLoad) {
    OpenYard();
    const auto rig = Place("hanging_cage", {10, 8});
    Wait(1);
    Shot({10, 7});
    Wait(1.3f);
    EXPECT_FALSE(rig);
    // The cage is gone, but its three coins still hang above y = 4 instead of falling with it.
    Run("expect OneCoin.count == 3\n expect OneCoin.y > 4");
}

TEST_F(Hanging, OnlyAMonsterTaggedShotCutsARopeAndTheBarrelSpillsOnTheGround) {
    OpenYard();
    const auto rope = Place("hanging_barrel", {10, 8})->GetInChildren<TwoPointsRope>();
    Shot({10, 7}, "Item");
    Wait(1);
    // After the shot tagged Item the barrel still hangs at its old height. The next shot uses the
    // default tag and cuts the rope.
    EXPECT_NEAR(rope->targetRB->Position().y, 4.5, 0.05);
    Shot({10, 7});
    Wait(2);
    EXPECT_FALSE(rope);
    Run("expect OneCoin.count == 6");
}

TEST_F(Hanging, ASawHurtsOnceAndThrowsTheHeroClear) {
    OpenYard();
    Spawn("{extends: saw_blade, ChainWithSaw: {damage: 12, stunTime: 0.5, pushEffector: 45}}", {-0.7f, 0.3f});
    Wait(0.45f);
    // One touch takes 12 from 100. A second would leave 76, so the push has to carry the hero out
    // of reach at once.
    EXPECT_EQ(Hero().health, 88);
    EXPECT_GT(Hero().Position().x, 1);
    EXPECT_LT(Hero().Position().x, 5);
}

TEST_F(Hanging, ASwingingSawKeepsItsArc) {
    OpenYard();
    const auto arm = Place("swinging_saw", {30, 8})->FindChild("Arm");
    // A minute of swinging comes first, so that an arc that slowly fades or grows would show in
    // the readings.
    Wait(60);
    float least = 0;
    float most = 0;
    for (int frame = 0; frame < 200; ++frame) {
        RunFrames();
        // Signed angles are needed, since the left half of the arc has to count as below zero for
        // the minimum to find it.
        least = std::min(least, SignedAngle(arm->Angle()));
        most = std::max(most, SignedAngle(arm->Angle()));
    }
    EXPECT_NEAR(least, -45, 2.5);
    EXPECT_NEAR(most, 45, 2.5);
}

TEST_F(Hanging, ACollapseNeedsAHeroWhoIsAProjectile) {
    OpenYard();
    const auto stack =
        Spawn("{extends: zone, CollapseChilds: {target: .}, children: {Stone: {at: [0, 5]}}}", {5, 0.5f});
    const auto stone = stack->FindChild("Stone");
    MoveHero({5, 0});
    EXPECT_TRUE(stone->Parent());
    // The hero has to leave the zone and come in again, because it is his entry that is tested,
    // this time with a bullet component on him.
    MoveHero({0, 0});
    Hero().Owner().Add<AbstractBullet>();
    MoveHero({5, 0}, 1);
    // The stone started at 5.5, the zone's 0.5 plus its own 5, so it has clearly fallen. Some two
    // seconds later it is removed.
    EXPECT_LT(stone->Position().y, 2);
    Wait(2.2f);
    EXPECT_FALSE(stone);
}
