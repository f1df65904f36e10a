/*
 * Checks locked doors, gates, keys and the camera flights that go with them. Levels are drawn as
 * text maps in which a character's column gives its x, and scripts hold keys down while they wait
 * for positions and counts. The camera cases create flights or scene cameras directly. What they
 * share is the hand-over: the hero is locked during a flight, and lock and view must both be given
 * back at its end.
 */
#include "engine/render/camera.h"
#include "staging_test.h"
#include "world/cameras/camera_flights.h"

using namespace engine;
using namespace game;

using Doors = StagingTest;
using Cameras = StagingTest;

TEST_F(Doors, ALockedDoorShowsItsKeyOnceAndOpensToIt) {
    OpenLevel(R"(
origin: [0, -1]
map: |
  .k....P....D......
  ##################
)");
    // The door stands in column 11 and the key in column 1. Pushing against the door sends the
    // view to the key, below x = 2. The hero keeps pushing for another second, and no second
    // flight may start. Taking the key sends the view back to the door, beyond 11, and after that
    // he can walk through to 14.
    Run(R"(key down D
           until LookBack.count == 1 2
           until LookBack.x < 2 2
           until Character.lockPlayer == false 4
           wait 1
           expect Character.x < 11
           expect LookBack.count == 0
           key up D
           key down A
           until Key.count == 0 3
           key up A
           until LookBack.x > 11 2
           until Character.lockPlayer == false 4
           key down D
           until Character.x > 14 4
           expect DoorSystem.isOpen == true)");
}

TEST_F(Doors, AGateYieldsOnlyToItsLeverAfterTheDelay) {
    OpenLevel(R"(
origin: [0, -1]
map: |
  .P..]..../........
  ##################
)");
    // Four seconds of walking against the gate in column 4 must leave the hero on its near side.
    Run("call CharKeyBag.AddKey \"\"\n key down D\n wait 4\n key up D\n expect Character.x < 4");
    // The lever is in column 9, so x = 9.5 puts the hero in the middle of it.
    MoveHero({9.5f, 0}, 1);
    // The gate is still shut when the hero has been moved, and opens within the next 0.3 seconds.
    // Walking back below x = 3 proves that the way is really free.
    Run(R"(expect DoorSystem.isOpen == false
           until DoorSystem.isOpen == true 0.3
           until Character.lockPlayer == false 4
           key down A
           until Character.x < 3 3)");
}

TEST_F(Doors, AKeyIsTakenOnceAndOnlyByTheHero) {
    OpenYard();
    Place("key", {5, 0.6f});
    // The shot lies on the key for 0.2 seconds and must not collect it.
    Shot({5, 0.6f})->Destroy(0.2f);
    Run("wait 0.4\n expect Key.count == 1");
    MoveHero({5, 0});
    Run("expect Key.count == 0\n expect CharKeyBag.keys == 1");
}

TEST_F(Cameras, AFlightGoesOutWaitsAndComesBackWithTheHeroLocked) {
    OpenYard();
    // Ten units at speed 5 take 2 seconds out, then 1 second of rest and 2 seconds back, 5 in all.
    // The checks fall at 2.5, during the rest, at 4.8, just before the end, and at 5.3, just after
    // it.
    const auto flight = HandlyCamera::CreateHandly({0, 0}, {10, 0}, 5, 1);
    Wait(2.5f);
    EXPECT_NEAR(Camera::Current()->Position().x, 10, 0.2);
    Wait(2.3f);
    EXPECT_TRUE(Hero().lockPlayer);
    Wait(0.5f);
    // The reference turns empty once the flight has been destroyed.
    EXPECT_FALSE(flight);
    EXPECT_FALSE(Hero().lockPlayer);
    EXPECT_EQ(Camera::Current(), Hero().characterCamera);
}

TEST_F(Cameras, AFlightCanBeSkippedOrOvertakenAndLeavesTheHeroFree) {
    OpenYard();
    // Fifty units at speed 5 would take 10 seconds one way, so neither flight can end by itself
    // within this test.
    HandlyCamera::CreateHandly({0, 0}, {50, 0}, 5, 1);
    Wait(0.5f);
    const auto second = HandlyCamera::CreateHandly({0, 0}, {-50, 0}, 5, 1);
    // The second flight has removed the first, yet the hero stays locked: the end of the old one
    // must not release him early.
    Run("wait 0.5\n expect LookBack.count == 1\n expect Character.lockPlayer == true\n expect UISkip.isInited == true");
    Run("key tap Space\n wait 0.7");
    EXPECT_FALSE(second);
    EXPECT_FALSE(Hero().lockPlayer);
    EXPECT_EQ(Camera::Current(), Hero().characterCamera);
}

TEST_F(Cameras, ASecondSceneCameraReplacesTheFirst) {
    OpenYard();
    const auto first = Place("scene_camera", {10, 0});
    const auto second = Place("scene_camera", {20, 0});
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(Hero().tempCamera, second->Get<Camera>());
    // Switching the camera off is enough to clear the hero's reference to it.
    second->SetActive(false);
    EXPECT_FALSE(Hero().tempCamera);
}

TEST_F(Cameras, TheOpeningFlightAndAVistaBothHandTheViewBack) {
    OpenLevel(R"(
origin: [0, -1]
legend: {a: opening_flight, e: vista}
map: |
  .P......e.....................a
  ###############################
)");
    EXPECT_FALSE(Hero().graphics->IsActive());
    EXPECT_GT(Camera::Current()->Position().x, 15);
    // The key is held from the start, but the hero sets off just when the opening flight is over.
    // Holding it on carries him to the vista, which borrows the view and returns it within 4.5
    // seconds.
    Run("key down D\n until CameraFollow.count == 0 5\n wait 0.1\n expect Character.tempCamera == none");
    EXPECT_TRUE(Hero().graphics->IsActive());
    Run("until Character.tempCamera == View 3\n key up D\n until Character.tempCamera == none 4.5");
}
