/*
 * Checks how bodies move, collide and hang from hinges, by comparing simulated positions and
 * speeds with values worked out by hand. Objects are made from short scene text, the world is
 * advanced by fixed steps of 0.02 s, and the result is compared within a small tolerance. Changes
 * made through a body's setters between steps have to show at once or in the next step, as each
 * test states. The Hinges tests use the same fixture.
 */
#include "engine/physics/hinge.h"
#include "engine/physics/physics_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

using Bodies = PhysicsTest;

TEST_F(Bodies, AForceActsForOneStepAndAnImpulseAtOnce) {
    Body& body = BodyOf(Make("Crate", "Body: {mass: 2, gravityScale: 0, angularDrag: 0}, BoxCollider: {}"));
    body.AddImpulse({4, 0});
    // The impulse changes the velocity without a step: 4 / mass 2 = 2.
    EXPECT_EQ(body.Velocity(), Vec2(2, 0));

    body.AddForce({0, 100});
    body.AddAngularImpulse(1);
    RunSteps(5);
    // The force counts for one step: 100 / 2 * 0.02 = 1. Were it kept for the five steps, the
    // speed would be 5.
    EXPECT_NEAR(body.Velocity().y, 1, 1e-4);
    // The inertia is 2 / 6, so an angular impulse of 1 gives 3 radians a second.
    EXPECT_NEAR(body.AngularVelocity(), Degrees(3), 0.01);  // A unit square's inertia is a sixth of its mass.

    body.SetPosition({50, 50});
    RunSteps();
    // Setting the position keeps the velocity of (2, 1), and one step adds (0.04, 0.02) to the new
    // place.
    EXPECT_LT(Distance(body.Position(), {50.04f, 50.02f}), 1e-4);
}

TEST_F(Bodies, AFacetedCapsuleRestsWhereARoundOneDoes) {
    MakeFloor();
    for (const char* size : {"[0.7, 1.7]", "[1, 1]", "[2, 1]"}) {
        const auto drop = [&](float x, bool isFaceted) {
            return Make("Capsule", fmt::format("at: [{}, 1], Body: {{freezeRotation: true}}, "
                                               "CapsuleCollider: {{size: {}, isFaceted: {}}}",
                                               x, size, isFaceted));
        };
        const Thing round = drop(-2, false);
        const Thing faceted = drop(2, true);
        RunSteps(50);
        EXPECT_LT(Distance(faceted->Position(), {2, round->Position().y}), 0.01f) << size;
        // The pair is put away so that the next size drops onto a bare floor.
        round->SetActive(false);
        faceted->SetActive(false);
    }
}

TEST_F(Bodies, SwitchTypeAtRunTime) {
    MakeFloor();
    const Thing ball = Make("Ball", "at: [0, 0.5], Body: {velocity: [1, 0]}, CircleCollider: {friction: 0}");
    Body& body = BodyOf(ball);
    // Setting the type it already has must not reset the motion; without friction the ball keeps
    // its speed of 1.
    body.SetType(BodyType::Dynamic);
    RunSteps(5);
    EXPECT_NEAR(body.Velocity().x, 1, 1e-4);

    body.SetType(BodyType::Static);
    // A static body ignores both velocity and impulse, but can still be placed by hand.
    body.SetVelocity({3, 3});
    body.AddImpulse({3, 3});
    ball->SetPosition({1, 0.5f});
    RunSteps(5);
    EXPECT_EQ(body.Velocity(), Vec2());
    EXPECT_EQ(ball->Position(), Vec2(1, 0.5f));

    // The log is emptied so that the contact made anew by the change of type stands alone.
    LogOf(ball).Take();
    body.SetType(BodyType::Dynamic);
    RunSteps();
    EXPECT_THAT(LogOf(ball).entries, ElementsAre("hit enter Floor"));

    body.SetType(BodyType::Kinematic);
    body.SetVelocity({0, -1});
    RunSteps(50);
    // A kinematic body heeds neither gravity nor the floor: one unit a second for 50 steps takes
    // it from 0.5 to -0.5.
    EXPECT_NEAR(ball->Position().y, -0.5, 0.02);
}

TEST_F(Bodies, BounceAndRubAsTheirSurfacesSay) {
    MakeFloor();
    const Thing rubber = Make("Rubber", "at: [-9, 0.6], Body: {velocity: [0, -9]}, CircleCollider: {bounce: 0.5}");
    const Thing crate = Make("Crate", "at: [0, 0.5], Body: {velocity: [2, 0]}, BoxCollider: {}");
    RunSteps(2);
    // The ball falls 0.18 a step and has a gap of 0.1 to close. Half of 9 is 4.5, less a little
    // for gravity.
    EXPECT_NEAR(BodyOf(rubber).Velocity().y, 4.4, 0.3);
    RunFor(1);
    // Coming to rest from speed 2 within 0.5 units is a braking of 2 * 2 / (2 * 0.5) = 4, which
    // takes half a second.
    EXPECT_NEAR(crate->Position().x, 0.5, 0.05);
}

TEST_F(Bodies, ABodyInsideAnotherFallsOnlyOnce) {
    const Thing load = Make("Load", "Body: {}");
    const Thing cargo = Make("Cargo", "Body: {}");
    load->SetParent(cargo);
    RunSteps(50);
    EXPECT_NEAR(cargo->Position().y, -5, 0.01);
    // The load falls as a body and is also a child of a falling object. If both movements were
    // added, it would end near -10.
    EXPECT_NEAR(load->Position().y, -5, 0.01);
}

TEST_F(Bodies, ACollidersLifeGoesOnWithoutItsBody) {
    const Thing shelf = Make("Shelf", "Body: {}, BoxCollider: {}");
    RunSteps();
    // The collider outlives its body and becomes fixed scenery, so the ball comes to rest on it at
    // 0.5 + 0.5 = 1.
    BodyOf(shelf).RemoveComponent();
    const Thing ball = Make("Ball", "at: [0, 2], Body: {}, CircleCollider: {}");
    RunFor(2);
    EXPECT_NEAR(ball->Position().y, 1, 0.05);
}

TEST_F(Bodies, NonsenseNeverReachesTheSolver) {
    MakeFloor();
    // Flat, tiny, inside-out, crossing, pointless and far-away shapes are all put on a body of
    // zero mass.
    for (const char* fields : {"BoxCollider: {size: [0, 1]}", "BoxCollider: {size: 0.004}", "BoxCollider: {}, scale: 0",
                               "CircleCollider: {radius: -1}", "CapsuleCollider: {size: [1, 1]}", "PolygonCollider: {}",
                               "PolygonCollider: {points: [[0, 0], [1, 1], [2, 2]]}", "BoxCollider: {}, at: [1e30, 0]",
                               "PolygonCollider: {points: [[0, 0], [1, 1], [1, 0], [0, 1]]}", "Hinge: {anchor: 1e30}",
                               "EdgeCollider: {points: [[1, 1], [1, 1]]}", "Terrain: {cells: '#'}, scale: 0.001"}) {
        Make("Odd", std::string("Body: {mass: 0}, ") + fields);
    }
    const Thing ball = Make("Ball", "Body: {}, CircleCollider: {}");
    BodyOf(ball).mass = BodyOf(ball).gravityScale = NAN;
    BodyOf(ball).AddForce({NAN, INFINITY});
    BodyOf(ball).SetVelocity({NAN, 0});
    Make("Blob", "CircleCollider: {}")->Get<CircleCollider>()->SetRadius(NAN);
    const Thing crate = Make("Crate", "Body: {}, BoxCollider: {}");
    crate->Get<BoxCollider>()->SetOffset({NAN, 0});
    crate->Get<BoxCollider>()->SetFriction(NAN);
    crate->Get<BoxCollider>()->SetBounce(INFINITY);
    BodyOf(crate).SetAngularVelocity(NAN);
    crate->SetAngle(NAN);
    crate->SetLocalScale({INFINITY, 1});
    Make("Pill", "Body: {}, CapsuleCollider: {}")->Get<CapsuleCollider>()->SetSize({NAN, 1});
    Make("Shard", "PolygonCollider: {}")->Get<PolygonCollider>()->SetPoints({{0, 0}, {1, NAN}, {1, 1}});
    Make("Wire", "Body: {}, EdgeCollider: {}")->Get<EdgeCollider>()->SetPoints({{0, 0}, {INFINITY, 0}});
    RunSteps(10);
    // Just two errors are logged, both about a pose; the other bad values are dealt with without a
    // message.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("pose"), HasSubstr("pose")));

    EXPECT_TRUE(ball->Position().IsFinite());
    // A query with a NaN origin or radius, or without a direction, finds nothing.
    EXPECT_FALSE(Physics::Raycast({NAN, 0}, kDown, 1));
    EXPECT_FALSE(Physics::Raycast({30, 5}, {}, 10));
    EXPECT_FALSE(Physics::OverlapCircle({}, NAN));
}

using Hinges = PhysicsTest;

TEST_F(Hinges, FindTheirAnchorAndLetGoWhenRemoved) {
    const Thing flap =
        Make("Flap", "at: [6, 5], Body: {drag: 3}, BoxCollider: {size: [2, 0.2]}, Hinge: {anchor: [-1, 0]}");
    RunFor(5);
    // The pin is at (5, 5), the flap's left end. Hanging straight down turns its right side from 0
    // to -90 degrees, which is reported as 270.
    EXPECT_NEAR(flap->Angle(), 270, 2.5);
    EXPECT_LT(Distance(flap->WorldTransform().Point({-1, 0}), {5, 5}), 0.01);

    flap->Get<Hinge>()->RemoveComponent();
    RunFor(2);
    EXPECT_LT(flap->Position().y, 1);
}

TEST_F(Hinges, AChainMadeInOneSpotHangsSteadilyUntilALinkIsDestroyed) {
    constexpr int kLinks = 12;
    constexpr float kLinkLength = 0.32f;
    // Solid links start on top of each other and overlap at the joints, so hinged neighbours must
    // not push each other apart. The trigger run shows the chain without collisions.
    for (const char* isTrigger : {"true", "false"}) {
        SCOPED_TRACE(isTrigger);
        std::vector<Thing> chain{Make("Hook", "Body: {type: Static}")};
        const auto hang = [&](Thing thing) {
            const Ref<Hinge> hinge = thing->Add<Hinge>();
            hinge->connectedBody = BodyOf(chain.back());
            // The links are made in one spot, so an anchor found from their present places would
            // give joints of no length. The anchor is therefore set by hand, one link length below
            // the previous origin.
            hinge->findsAnchor = false;
            hinge->connectedAnchor = {0, -kLinkLength};
            chain.push_back(thing);
        };
        for (int link = 0; link < kLinks; ++link) {
            hang(Make("Link", fmt::format("Body: {{}}, BoxCollider: {{size: [0.1, 0.3], offset: [0, -0.16], "
                                          "isTrigger: {}}}",
                                          isTrigger)));
        }
        hang(Make("Cargo", "at: [0, -4], Body: {mass: 5}, BoxCollider: {offset: [0, -0.5]}"));
        const Thing cargo = chain.back();
        RunFor(1);
        for (int step = 0; step < 50; ++step) {
            RunSteps();
            // The hook is chain[0], the links are 1 to 12 and the cargo is 13, so it hangs at 13 *
            // 0.32 = 4.16 below the origin.
            ASSERT_LT(Distance(cargo->Position(), {0, -(kLinks + 1) * kLinkLength}), 0.1);
            ASSERT_LT(BodyOf(cargo).Velocity().Length(), 0.1);
        }

        BodyOf(cargo).SetVelocity({3, 0});
        for (int step = 0; step < 300; ++step) {
            RunSteps();
            // While it swings the height changes but the distance from the hook must not, which
            // shows that the joints do not stretch.
            ASSERT_NEAR(cargo->Position().Length(), (kLinks + 1) * kLinkLength, 0.15);
        }

        chain[5]->Destroy();
        RunFor(2);
        EXPECT_LT(cargo->Position().y, -15);
        EXPECT_LT(chain[6]->Position().y, -15);
        // Link 4 still hangs from the hook, at most 4 * 0.32 = 1.28 away, while everything below
        // the gap falls.
        EXPECT_LT(chain[4]->Position().Length(), 4 * kLinkLength + 0.05);
        // Clears the hook and the links left on it, so the second run starts in an empty spot.
        for (int link = 0; link < 5; ++link) chain[link]->SetActive(false);
    }
}

}  // namespace
