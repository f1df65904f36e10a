#include "engine/physics/physics_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Stands and runs the way the hero does, and boards anything named "Platform" that his foot circle touches.
class Walker : public Component {
public:
    float run = 0;

    // The speed limit also tells a jump from standing: the flags may still be set just after
    // take-off, but a rise of 10 already makes this false.
    bool IsGrounded() const { return feetTouch && bodyTouches && std::abs(Get<Body>()->Velocity().y) < 0.5f; }

private:
    void OnFrame() override {
        Body& body = *Get<Body>();
        // The strong pull applies only while he stands on something he has boarded; running or
        // unparented, he gets 3.
        body.gravityScale = Owner().Parent() && run == 0 ? 100 : 3;
        // Vertical speed is cleared only when standing still on the ground. Otherwise it is passed
        // on, so that falls and jumps survive this call.
        body.SetVelocity({run, run == 0 && IsGrounded() ? 0 : body.Velocity().y});
    }

    // Set on every stay, not just on entering, so that leaving one of two touching floors clears
    // the flag only until the other reports again.
    void OnTriggerStay(Collider&) override { feetTouch = true; }
    void OnTriggerExit(Collider&) override { feetTouch = false; }
    void OnCollisionStay(Collider&) override { bodyTouches = true; }

    void OnCollisionEnter(Collider& other) override {
        if (other.Owner().name == "Platform") Owner().SetParent(other.Owner());
    }

    void OnCollisionExit(Collider&) override {
        bodyTouches = false;
        // Leaving any collider drops the parent, and only a new enter contact with a platform sets
        // it again; a stay does not.
        Owner().SetParent(nullptr);
    }

    bool feetTouch = false;
    bool bodyTouches = false;
};

DESCRIBE(Walker);

class Walking : public PhysicsTest {
protected:
    static constexpr float kRunSpeed = 7;

    /// Drops him from just above a spot and lets him settle.
    void LandAt(Vec2 spot) {
        // Tests may land him repeatedly, and the previous hero must not be in the way.
        if (hero) hero->SetActive(false);
        // The circle's lowest point is at 0 and the capsule's at 1 - 0.8 = 0.2, so on flat ground
        // the circle carries him and the capsule meets walls. The trigger reaches 0.1 below his
        // feet.
        hero = Make("Hero", R"(Walker: {}, Body: {freezeRotation: true},
            CapsuleCollider: {size: [0.7, 1.6], offset: [0, 1], friction: 0},
            CircleCollider: {radius: 0.3, offset: [0, 0.3]},
            BoxCollider: {size: [0.4, 0.2], isTrigger: true})");
        hero->SetPosition(spot + Vec2{0, 0.3f});
        RunFor(0.5f);
        // Drops the landing contacts, so that tests see only what happens afterwards.
        LogOf(hero).Take();
    }

    void Run(float speed) { hero->Get<Walker>()->run = speed; }

    /// Whether he keeps his footing for a number of frames, during which `ground` moves by position.
    testing::AssertionResult KeepsFooting(int frames, Thing ground = nullptr, Vec2 velocity = {}) {
        for (int frame = 0; frame < frames; ++frame) {
            if (ground) ground->Translate(velocity * kFrame);
            RunFrames();
            const float rise = BodyOf(hero).Velocity().y;
            // Stricter than `IsGrounded`, which lets vertical speeds up to 0.5 pass.
            if (!hero->Get<Walker>()->IsGrounded() || std::abs(rise) >= 0.1f) {
                return testing::AssertionFailure() << "lost in frame " << frame << ", rising at " << rise;
            }
        }
        return testing::AssertionSuccess();
    }

    Thing hero;
};

TEST_F(Walking, RestsAndRunsOverTerrainUpToAWallWithoutLosingContact) {
    Make(
        "Ground",
        R"(at: [300, -2], Terrain: {cells: "...................#\n...................#\n####################\n##.#..###.#.########"})");
    LandAt({301, 0});
    EXPECT_TRUE(KeepsFooting(60));
    Run(kRunSpeed);
    EXPECT_TRUE(KeepsFooting(200));
    // The wall's face is at 319, and half the capsule's width is 0.35.
    EXPECT_NEAR(hero->Position().x, 318.65, 0.02);
    EXPECT_THAT(LogOf(hero).entries, ElementsAre("hit enter Ground"));  // The capsule, at the wall.
}

TEST_F(Walking, RunsFromOneFloorOntoAFlushOneWithoutAHop) {
    // Terrain cells and boxes alternate, one unit each, with every top at 0, so there is a seam at
    // each whole x.
    for (int x = 0; x < 20; x += 2) {
        Make("Ground", fmt::format("at: [{}, -1], Terrain: {{cells: '#'}}", x));
        Make("Bridge", fmt::format("at: [{}, -0.5], BoxCollider: {{}}", x + 1.5));
    }
    LandAt({0.5f, 0});
    Run(kRunSpeed);
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames();
        ASSERT_LT(std::abs(BodyOf(hero).Velocity().y), 0.1) << "at " << hero->Position().x;
    }
}

TEST_F(Walking, RidesAPlatformInEveryDirection) {
    for (const std::string body : {"", ", Body: {type: Kinematic}"}) {
        // Scaled, the platform is 9 wide and 0.5 high, which puts its top at 40.25.
        const Thing platform = Make("Platform", "at: [200, 40], scale: [3, 0.5], BoxCollider: {size: [3, 1]}" + body);
        LandAt({200, 40.25f});
        const Vec2 seat = hero->Position() - platform->Position();
        for (int degrees = 0; degrees < 360; degrees += 45) {
            EXPECT_TRUE(KeepsFooting(60, platform, Vec2{4, 0}.Rotated(degrees))) << degrees << body;
            EXPECT_LT(Distance(hero->Position() - platform->Position(), seat), 0.01) << degrees << body;
        }
        EXPECT_EQ(BodyOf(hero).gravityScale, 100);
        Run(3);
        EXPECT_TRUE(KeepsFooting(60, platform, {-1, -3})) << body;
        // Even one exit would have unparented him, so the log must have stayed empty since
        // landing.
        EXPECT_THAT(LogOf(hero).entries, IsEmpty()) << body;
        platform->SetActive(false);
    }
}

TEST_F(Walking, StaysOnAFloorThatSinksOrRisesWithoutAdoptingHim) {
    // The object is named "Floor", so he is never parented to it and has to follow by contact
    // alone.
    const Thing raft = MakeFloor();
    LandAt({});
    EXPECT_TRUE(KeepsFooting(120, raft, {0, -0.5f}));
    EXPECT_TRUE(KeepsFooting(120, raft, {0, 0.5f}));
    EXPECT_NEAR(hero->Position().y, 0, 0.05);
}

TEST_F(Walking, NeverFallsThroughAThinPlatform) {
    Make("Platform", "EdgeCollider: {}");
    LandAt({});
    hero->Translate({0, 30});
    // An edge has no thickness, so the fall must be caught between steps.
    BodyOf(hero).SetVelocity({0, -90});
    RunFor(1);
    EXPECT_NEAR(hero->Position().y, 0, 0.02);
}

TEST_F(Walking, JumpsThroughAOneWayPlatformAndLandsOnlyOnceHisFeetAreAbove) {
    MakeFloor();
    Make("Ledge", "at: [0, 2.4], BoxCollider: {size: [3, 0.2], isOneWay: true}");
    LandAt({});
    // The weaker jump ends back on the floor, from which the stronger one starts; the ledge's top
    // is at 2.4 + 0.1 = 2.5.
    for (const auto& [jumpSpeed, restingHeight] : {std::pair{10.0f, 0.0f}, std::pair{15.0f, 2.5f}}) {
        BodyOf(hero).SetVelocity({0, jumpSpeed});
        RunFor(1.5f);
        EXPECT_NEAR(hero->Position().y, restingHeight, 0.02);
        EXPECT_TRUE(KeepsFooting(10));
    }
}

}  // namespace
