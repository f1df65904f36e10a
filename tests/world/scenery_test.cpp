/*
 * Checks how scenery uses chance and limits, and how it reacts when the hero comes near, touches
 * it or goes away. The tests place an object in the yard, often move the hero with MoveHero, and
 * then read the object's picture, colour, scale, position or active state. The hero starts near x
 * 0, so distance alone decides whether things placed at 16, 25 or 60 are awake at first.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "staging_test.h"

using namespace engine;
using namespace game;

using Scenery = StagingTest;

TEST_F(Scenery, ChanceTouchesOnlyTheChosenAxesAndNeverTheLastPicture) {
    OpenYard();
    // Ten copies make it unlikely that a wrong range or choice passes by luck.
    for (int copy = 0; copy < 10; ++copy) {
        const auto prop = Spawn(R"(
Sprite: {}
RandomSprite: {spriteRenderer: ., sprites: [world/saw, world/rope]}
RandomPosition: {randomY: true, fromPosition: [50, 7], ToPosition: [60, 8]}
RandomScale: {randomX: true, fromScale: [2, 5], ToScale: [3, 6]}
)",
                                {1, 2});
        RunFrames();
        // Only randomY is set, so x keeps the spawn value of 1 instead of landing between 50 and
        // 60. Likewise only the x scale may change. Of two pictures the last is never drawn, which
        // leaves world/saw each time.
        EXPECT_EQ(prop->Position().x, 1);
        EXPECT_NEAR(prop->Position().y, 7.5, 0.5);
        EXPECT_NEAR(prop->Scale().x, 2.5, 0.5);
        EXPECT_EQ(prop->Scale().y, 1);
        EXPECT_EQ(prop->Get<Sprite>()->picture.Name(), "world/saw");
    }
}

TEST_F(Scenery, ATiltIsLimitedAlikeOnBothSides) {
    OpenYard();
    for (const auto& [from, to] : {std::pair{10, 10}, {-10, -10}, {60, 15}, {-60, -15}}) {
        // Doubled braces are fmt's way to write a single one: for 60 the text becomes {angle: 60,
        // AngleBlock: {}}.
        const auto object = Spawn(fmt::format("{{angle: {}, AngleBlock: {{}}}}", from));
        Wait(1);
        EXPECT_NEAR(SignedAngle(object->Angle()), to, 0.1);
    }
}

TEST_F(Scenery, APinHoldsOnceOrForGood) {
    OpenYard();
    const auto once = Spawn("{Body: {}, FreezePosition: {freezeY: true, position: [9, 20]}}", {3, 0});
    const auto always = Spawn("{Body: {}, FreezePosition: {freezeY: true, position: [9, 20], prolongedAction: true}}");
    Wait(0.5f);
    EXPECT_EQ(once->Position().x, 3);
    // The body is put at 20 once and then falls freely for half a second, about 1.2 units at
    // normal gravity. The other one is put back again and again, so it stays within 0.15 of 20.
    EXPECT_NEAR(once->Position().y, 18.8, 0.2);
    EXPECT_NEAR(always->Position().y, 20, 0.15);
}

TEST_F(Scenery, AFlipbookWaitsForTheHeroAndCanEndOnItsFirstPicture) {
    OpenYard();
    const auto sprite =
        Spawn("{Sprite: {}, SmartAnimator: {circled: false, sprites: [world/saw, world/rope, world/urn]}}", {16, 0})
            ->Get<Sprite>();
    Wait(1);
    EXPECT_FALSE(sprite->picture);
    MoveHero({5, 0}, 0.1f);
    // The 0.1 seconds spent in MoveHero place these samples between the picture changes. The
    // repeated world/saw shows that the flipbook has stopped on its first picture and does not go
    // round again.
    for (const char* expected : {"world/rope", "world/urn", "world/saw", "world/saw"}) {
        Wait(0.2f);
        EXPECT_EQ(sprite->picture.Name(), expected);
    }
}

TEST_F(Scenery, WhatIsFarFromTheHeroSleeps) {
    OpenYard();
    const auto contents = Place("chunk", {60, 0})->FindChild("Contents");
    const auto fern = Place("forest_fern", {25, 0})->Get<Animator>();
    Wait(3);
    EXPECT_FALSE(contents->IsActive());
    EXPECT_FALSE(fern->IsEnabled());
    // This brings the hero within 49 units of the chunk and 14 of the fern, enough to wake both.
    MoveHero({11, 0});
    EXPECT_TRUE(contents->IsActive());
    EXPECT_TRUE(fern->IsEnabled());
}

TEST_F(Scenery, AFalseWallFadesWhileTheHeroIsBehindIt) {
    OpenYard();
    const auto cover = Place("false_wall", {10, 1.5f})->GetInChildren<Sprite>();
    MoveHero({10, 0}, 0.3f);
    // An exact 0 means that the fade has finished within 0.3 seconds, not merely begun.
    EXPECT_EQ(cover->color.a, 0);
    MoveHero({0, 0}, 0.3f);
    EXPECT_EQ(cover->color.a, 1);
}

TEST_F(Scenery, ABushRustlesEachTimeItIsBrushed) {
    OpenYard();
    const auto bush = Place("forest_bush", {5, 0});
    // The animator switches itself off after a rustle, so the second pass proves that a new touch
    // starts it again.
    for (int pass = 0; pass < 2; ++pass) {
        MoveHero({5, 0}, 0.15f);
        EXPECT_LT(bush->FindChild("Art")->Scale().y, 0.99);
        MoveHero({0, 0}, 1);
        EXPECT_FALSE(bush->Get<Animator>()->IsEnabled());
    }
}

TEST_F(Scenery, APhoneDoesWithoutFlickerAndTheSpeedLabel) {
    // Set before the yard opens, so that the scene and everything placed in it start on a phone.
    options.device.kind = platform::DeviceKind::Phone;
    OpenYard();
    EXPECT_FALSE(Place("flicker", {})->IsActive());
    const auto probe = Spawn("{RealVelocity: {}, MoveSystem: {}}");
    const auto sign = Place("controls_sign", {20, 0});
    Wait(0.5f);
    EXPECT_NEAR(Number("RealVelocity.velocity"), 0.11, 0.03);
    EXPECT_FALSE(probe->GetInChildren<Text>());
    EXPECT_FALSE(sign->FindChild("Board/Keys")->IsActive());
}

TEST_F(Scenery, FrailThingsLastUntilTheyAreTouched) {
    OpenYard();
    const auto light = Place("shy_light", {5, 1.2f});
    const auto ice = Place("frozen_frail_shards", {5, 0});
    Wait(0.5f);
    // Half a second without a touch shows that neither object breaks by itself.
    EXPECT_TRUE(light && ice->FindChild("Shards"));
    MoveHero({5, 0});
    EXPECT_FALSE(light);
    // The light vanishes whole, but the ice object remains and loses only its shards and its
    // collider.
    EXPECT_FALSE(ice->FindChild("Shards"));
    EXPECT_FALSE(ice->Get<Collider>());
}
