/*
 * Checks which colliders are told that a contact began, lasted or ended, and in what order. Each
 * object carries a log of enter and exit entries and a count of stays, which the tests compare
 * after a number of physics steps. Contacts are worked out per step, so a change made between
 * steps shows up after the next one. Later tests cover movers that pass something between two
 * steps, and the layer and pair rules that suppress contacts. Taking a log empties it, whereas
 * reading its entries leaves them for the next check.
 */
#include "engine/physics/physics_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kZone = "BoxCollider: {isTrigger: true}";
const std::string kFloater = "Body: {gravityScale: 0}, CircleCollider: {}";
// A ball of radius 0.5 at height 0.5 touches the floor from its first step and overlaps a zone at
// the origin.
const std::string kBall = "at: [0, 0.5], Body: {}, CircleCollider: {}";

using Contacts = PhysicsTest;

TEST_F(Contacts, ReachBothSidesAndDisabledComponentsAndStayAtRest) {
    const Thing floor = MakeFloor();
    const Thing zone = Make("Zone", kZone);
    const Thing ball = Make("Ball", kBall);
    // Switching the log component off must not stop its contact callbacks.
    LogOf(zone).SetEnabled(false);
    RunSteps(200);

    // The floor was made before the zone, yet the trigger is reported first.
    EXPECT_THAT(LogOf(ball).entries, ElementsAre("trigger enter Zone", "hit enter Floor"));
    EXPECT_THAT(LogOf(zone).entries, ElementsAre("trigger enter Ball"));
    EXPECT_THAT(LogOf(floor).entries, ElementsAre("hit enter Ball"));
    // One step reports the enter and the other 199 report a stay, even though the ball has long
    // been at rest.
    EXPECT_EQ(LogOf(zone).stays, 199);
    EXPECT_EQ(LogOf(floor).stays, 199);
}

TEST_F(Contacts, TakeThePhysicsStepForTheirTime) {
    MakeFloor();
    const Thing ball = Make("Ball", kBall);
    std::vector<float> times;
    LogOf(ball).onEnter = [&](Collider&) { times.push_back(Time::Delta()); };
    // The frame is longer than a physics step. A handler must see the step's length as its delta,
    // not the 0.05 of the frame.
    world.RunFrame(0.05f);
    EXPECT_THAT(times, ElementsAre(Time::kPhysicsStep));
}

TEST_F(Contacts, ComeOncePerColliderAndReachTheObjectOfTheBody) {
    const Thing zone = Make("Zone", kZone);
    const Thing owner = Make("Owner", R"(Body: {gravityScale: 0}, CapsuleCollider: {},
        children: {Shield: {ContactLog: {}, CircleCollider: {isTrigger: true}}})");
    RunSteps();

    EXPECT_THAT(LogOf(zone).entries, ElementsAre("trigger enter Owner", "trigger enter Shield"));
    // The owner holds the body, so it hears of the zone once for its own capsule and once for the
    // child's circle. The child's log hears of its own collider alone.
    EXPECT_THAT(LogOf(owner).entries, ElementsAre("trigger enter Zone", "trigger enter Zone"));
    EXPECT_THAT(LogOf(owner->FindChild("Shield")).entries, ElementsAre("trigger enter Zone"));
}

// The logs of the two objects left behind are compared, since the ball may be gone by then. Its
// name must still be readable for the exit entry after it is destroyed.
TEST_F(Contacts, EndHoweverAColliderLeaves) {
    const std::map<std::string, std::function<void(Thing)>> ways{
        {"teleported",
         [](Thing ball) {
             ball->SetPosition({0, 50});
         }},
        {"disabled", [](Thing ball) { ColliderOf(ball).SetEnabled(false); }},
        {"deactivated", [](Thing ball) { ball->SetActive(false); }},
        {"removed", [](Thing ball) { ColliderOf(ball).RemoveComponent(); }},
        {"destroyed", [](Thing ball) { ball->Destroy(); }},
        {"not simulated", [](Thing ball) { BodyOf(ball).SetSimulated(false); }},
    };
    const Thing floor = MakeFloor();
    const Thing zone = Make("Zone", kZone);
    for (const auto& [way, leave] : ways) {
        const Thing ball = Make("Ball", kBall);
        RunSteps(3);
        leave(ball);
        RunSteps();
        // Taking the log clears it for the next way of leaving.
        EXPECT_THAT(LogOf(zone).Take(), ElementsAre("trigger enter Ball", "trigger exit Ball")) << way;
        EXPECT_THAT(LogOf(floor).Take(), ElementsAre("hit enter Ball", "hit exit Ball")) << way;
    }
}

TEST_F(Contacts, BeginAgainForAColliderSwitchedBackOnInOverlap) {
    const std::map<std::string, std::function<void(Thing, bool)>> switches{
        {"object", [](Thing ball, bool on) { ball->SetActive(on); }},
        {"collider", [](Thing ball, bool on) { ColliderOf(ball).SetEnabled(on); }},
        {"body", [](Thing ball, bool on) { BodyOf(ball).SetSimulated(on); }},
    };
    const Thing zone = Make("Zone", kZone);
    for (const auto& [what, turn] : switches) {
        // A ball without gravity stays inside the zone while it is off, so switching it on again
        // is the sole cause of the second enter.
        const Thing ball = Make("Ball", kFloater);
        RunSteps();
        turn(ball, false);
        RunSteps();
        turn(ball, true);
        // Two steps, to show that the enter comes once and is not repeated.
        RunSteps(2);
        EXPECT_THAT(LogOf(zone).Take(), ElementsAre("trigger enter Ball", "trigger exit Ball", "trigger enter Ball"))
            << what;
        ball->Destroy();
        // Destroying the ball adds one more exit, which is thrown away before the next switch is
        // tried.
        RunSteps();
        LogOf(zone).Take();
    }
}

TEST_F(Contacts, SurviveHandlersThatChangeEverything) {
    const Thing coin = Make("Coin", kZone);
    const Thing first = Make("First", "at: [0.7, 0], " + kFloater);
    const Thing second = Make("Second", "at: [-0.7, 0], Body: {type: Kinematic}, CircleCollider: {radius: 0.25}");
    // The coin overlaps both balls in the same step. Handling the first contact switches the coin
    // off, so the contact with Second, though found in that step, must not be delivered.
    LogOf(coin).onEnter = [&](Collider& other) {
        coin->SetActive(false);
        other.SetPosition({20, 0});
        Make("Spark", "at: [20, 0], " + kZone);
    };
    RunSteps(2);

    EXPECT_THAT(LogOf(coin).entries, ElementsAre("trigger enter First"));
    // First still gets its own enter for the coin that was switched off a moment before, then the
    // matching exit, and meets the spark at its new place.
    EXPECT_THAT(LogOf(first).entries, ElementsAre("trigger enter Coin", "trigger exit Coin", "trigger enter Spark"));
    EXPECT_THAT(LogOf(second).entries, IsEmpty());
}

TEST_F(Contacts, SurviveHandlersThatDestroyBothSides) {
    const Thing mine = Make("Mine", kZone);
    const Thing walker = Make("Walker", kFloater);
    const Thing bystander = Make("Bystander", "at: [0.2, 0], " + kFloater);
    LogOf(mine).onEnter = [&](Collider& other) {
        // The bystander also enters the mine. Without this check its contact could set the mine
        // off and the walker might survive.
        if (&other.Owner() != walker.Get()) return;
        other.Owner().Destroy();
        mine->Destroy();
        Make("Crater", kZone);
    };
    RunSteps(3);
    EXPECT_FALSE(mine);
    EXPECT_FALSE(walker);
    EXPECT_TRUE(bystander);
    // The survivor gets an exit for both destroyed objects, so its enters and exits stay in pairs.
    EXPECT_THAT(LogOf(bystander).entries, ElementsAre("trigger enter Mine", "hit enter Walker", "hit exit Walker",
                                                      "trigger exit Mine", "trigger enter Crater"));
}

TEST_F(Contacts, SceneryIsSilentUntilItMoves) {
    MakeFloor();
    Make("Zone", kZone);
    const Thing bullet = Make("Bullet", kZone);
    RunSteps(3);
    // None of the three has a body and none has moved, so their overlaps are not reported.
    EXPECT_THAT(LogOf(bullet).entries, IsEmpty());

    // One small move makes the bullet a mover, and it then meets everything it already overlapped.
    bullet->Translate({0.1f, 0});
    RunSteps(3);
    EXPECT_THAT(LogOf(bullet).entries, ElementsAre("trigger enter Floor", "trigger enter Zone"));
}

TEST_F(Contacts, AFastTriggerCutsAThinRopeButATeleportDoesNot) {
    const Thing rope = Make("Rope", "EdgeCollider: {isTrigger: true, points: [[0, -1], [0, 1]]}");
    const Thing bullet = Make("Bullet", "at: [-0.5, 0], CircleCollider: {isTrigger: true, radius: 0.1}");
    // The bullet does not touch the rope at any of these places. The move from -0.5 to 0.5 is
    // swept and meets it; the jumps of 6.5 and 10 cross it too, but count as teleports.
    for (const float x : {-0.5f, 0.5f, 1.5f, -5.0f, 5.0f}) {
        bullet->SetPosition({x, 0});
        RunSteps();
    }
    EXPECT_THAT(LogOf(rope).entries, ElementsAre("trigger enter Bullet", "trigger exit Bullet"));
}

TEST_F(Contacts, AStrollerMeetsTriggersThatMoveOrHaveJustStoppedAndARunnerOneThatItPassesBetweenSteps) {
    const Thing stroller = Make("Stroller", kFloater);
    const Thing post = Make("Post", "at: [3, 0], " + kZone);
    const Thing drifter = Make("Drifter", "at: [6, 0], " + kZone);
    const Thing runner = Make("Runner", "at: [-5.85, 5], Body: {gravityScale: 0}, CircleCollider: {radius: 0.1}");
    const std::string blade = "EdgeCollider: {isTrigger: true, points: [[0, -1], [0, 1]]}";
    Make("Sweeper", "at: [0, 5], " + blade);
    // Slower, and never within the searched rim of the blade at the end of a step.
    const Thing creeper = Make("Creeper", "at: [-1.785, -5], Body: {gravityScale: 0}, CircleCollider: {radius: 0.05}");
    Make("Blade", "at: [0, -5], " + blade);
    // The stroller's front reaches the post at step 46 and the drifter at step 72, and its back
    // leaves them at steps 86 and 100, which gives the order expected below.
    for (int step = 0; step < 120; ++step) {
        stroller->Translate({0.05f, 0});
        drifter->Translate({-0.02f, 0});
        // The post stops at 3.3, long before the stroller arrives, and has to be met like one that
        // is still moving.
        if (step < 3) post->Translate({0.1f, 0});
        // After four moves the runner is at -0.65 and after five at 0.65, so with a radius of 0.1
        // it touches the sweeper near 0.05 at neither end.
        runner->Translate({1.3f, 0});
        // After ten moves the creeper is at 0.015 and the blade at 0.10; after eleven they are at
        // 0.195 and 0.11. They are 0.085 apart both times, more than the radius of 0.05.
        creeper->Translate({0.18f, 0});
        for (const char* moving : {"Sweeper", "Blade"}) FindByName(moving)->Translate({0.01f, 0});
        RunSteps();
    }
    EXPECT_THAT(LogOf(stroller).entries, ElementsAre("trigger enter Post", "trigger enter Drifter", "trigger exit Post",
                                                     "trigger exit Drifter"));
    EXPECT_THAT(LogOf(runner).entries, ElementsAre("trigger enter Sweeper", "trigger exit Sweeper"));
    EXPECT_THAT(LogOf(creeper).entries, ElementsAre("trigger enter Blade", "trigger exit Blade"));
}

// A slow trigger and a fast solid cross at right angles half way through a step. That step is the same in every run;
// what differs is how the trigger came to its start, and whether a ray was cast while it was on its way.
TEST_F(Contacts, ACrossingIsSeenWhateverTheTriggerDidInTheStepsBefore) {
    const auto cross = [&](int movingSteps, bool looks) {
        const Thing bullet = Make("Bullet", "at: [-0.5, 20], CircleCollider: {radius: 0.02}");
        // The drone starts 0.3 lower for each moving step, so it reaches -0.15 however many there
        // are.
        const Thing drone = Make("Drone", fmt::format("at: [0, {}], CircleCollider: {{isTrigger: true, radius: 0.02}}",
                                                      -0.15f - 0.3f * static_cast<float>(movingSteps)));
        RunSteps(3);
        for (int step = 0; step < movingSteps; ++step) {
            drone->Translate({0, looks ? 0.1f : 0.3f});
            // The ray's result is not used. It is cast while the drone is a third of the way
            // through its move, and must not make the sweep forget where the step began.
            if (looks) Physics::Raycast({5, 5}, kRight, 1);
            if (looks) drone->Translate({0, 0.2f});
            // The bullet arrives by a teleport one step early, so the step that matters starts
            // from the same place in every run.
            if (step == movingSteps - 1) bullet->SetPosition({-0.5f, 0});
            RunSteps();
        }
        if (movingSteps == 0) {
            bullet->SetPosition({-0.5f, 0});
            RunSteps();
        }
        // The bullet goes from -0.5 to 0.5 along x and the drone from -0.15 to 0.15 along y, so
        // both are at the origin half way and well apart at either end.
        bullet->SetPosition({0.5f, 0});
        drone->SetPosition({0, 0.15f});
        RunSteps();
        drone->SetPosition({0, 20});
        RunSteps();
        // The log belongs to the bullet, so it is copied before the bullet is destroyed.
        const std::vector<std::string> log = LogOf(bullet).entries;
        bullet->Destroy();
        drone->Destroy();
        RunSteps();
        return log;
    };
    EXPECT_THAT(cross(0, false), ElementsAre("trigger enter Drone", "trigger exit Drone"));
    for (const int movingSteps : {3, 4, 5, 6}) {
        for (const bool looks : {false, true}) {
            EXPECT_THAT(cross(movingSteps, looks), ElementsAre("trigger enter Drone", "trigger exit Drone"))
                << movingSteps << " steps, " << (looks ? "looked on the way" : "unseen");
        }
    }
}

// A trigger on a body that is not simulated has no place in the index until it is woken, and has not come from the
// origin then.
TEST_F(Contacts, AWokenTriggerHasNotSweptInFromTheOrigin) {
    // The wall stands half way between the origin and the sensor, so a sweep wrongly started at
    // the origin would cross it.
    const Thing wall = Make("Wall", "at: [0.5, 0], Body: {type: Kinematic}, EdgeCollider: {points: [[0, -1], [0, 1]]}");
    const Thing sensor =
        Make("Sensor", "at: [1, 0], Body: {simulated: false}, CircleCollider: {isTrigger: true, radius: 0.1}");
    RunSteps(2);
    BodyOf(sensor).SetSimulated(true);
    RunSteps(2);
    EXPECT_THAT(LogOf(wall).entries, IsEmpty());
}

TEST_F(Contacts, OnlyAChildTriggerReportsUnderABodyThatIsNotSimulated) {
    const Thing target = Make("Target", kFloater);
    const Thing rusher = Make("Rusher", R"(Body: {simulated: false}, BoxCollider: {}, CircleCollider: {isTrigger: true},
        children: {Detector: {BoxCollider: {isTrigger: true}}})");
    RunSteps(5);

    // The rusher's own box and circle are silent along with its body, while the trigger on the
    // child still reports.
    EXPECT_THAT(LogOf(target).entries, ElementsAre("trigger enter Detector"));
    // The child's contact is not passed up to the rusher either, unlike under a simulated body.
    EXPECT_THAT(LogOf(rusher).entries, IsEmpty());
    // Gravity does not move a body that is not simulated.
    EXPECT_EQ(rusher->Position(), Vec2());
}

TEST_F(Contacts, FollowTheMatrixButNotALayerHeldForAMoment) {
    Physics::IgnoreLayerCollision(kDefaultLayer, kIgnoreRaysLayer);
    MakeFloor();
    Make("Zone", kZone);
    const Thing ball = Make("Ball", kBall);
    RunSteps(3);
    LogOf(ball).Take();

    // The layer is back to its old value before a step runs, so the contacts must neither end nor
    // begin again.
    ball->SetLayer(kIgnoreRaysLayer);
    ball->SetLayer(kDefaultLayer);
    RunSteps(3);
    EXPECT_THAT(LogOf(ball).Take(), IsEmpty());

    ball->SetLayer(kIgnoreRaysLayer);
    // A single step, since the ball now starts to fall through the floor and has to be near it
    // when the layers meet again.
    RunSteps();
    EXPECT_THAT(LogOf(ball).Take(), ElementsAre("trigger exit Zone", "hit exit Floor"));

    // The layers are named in the other order than above: the rule holds for the pair, whichever
    // comes first.
    Physics::IgnoreLayerCollision(kIgnoreRaysLayer, kDefaultLayer, false);
    RunSteps();
    EXPECT_THAT(LogOf(ball).Take(), ElementsAre("trigger enter Zone", "hit enter Floor"));
}

TEST_F(Contacts, PassOverTheLayersThatAColliderPassesThrough) {
    MakeFloor();
    // The box reaches down to 0.1, so it stays clear of the floor and logs nothing but the balls.
    const Thing feet = Make("Feet", "at: [4, 0.6], BoxCollider: {isTrigger: true, passesThrough: [2]}");
    const Thing ball = Make("Ball", "at: [4, 3], Body: {}, CircleCollider: {radius: 0.2}");
    const Thing ghost = Make("Ghost", "at: [0, 0.5], layer: 2, Body: {}, CircleCollider: {}");
    // It is enough that one side passes through the other's layer: the floor does not list the
    // wisp, yet the wisp falls past it.
    const Thing wisp = Make("Wisp", "at: [4, 6], Body: {}, CircleCollider: {passesThrough: [0]}");
    RunSteps(100);
    EXPECT_THAT(LogOf(feet).entries, ElementsAre("trigger enter Ball"));
    EXPECT_THAT(LogOf(ball).entries, ElementsAre("trigger enter Feet", "hit enter Floor"));
    EXPECT_THAT(LogOf(ghost).entries, ElementsAre("hit enter Floor"));
    EXPECT_THAT(LogOf(wisp).entries, IsEmpty());
    EXPECT_LT(wisp->Position().y, -3);

    // Walked onto the ghost, and then told to meet it after all.
    for (int step = 0; step < 40; ++step) {
        // Forty moves of 0.1 bring the feet from 4 to 0, right onto the ghost.
        feet->SetPosition(feet->Position() - Vec2{0.1f, 0});
        RunSteps();
    }
    EXPECT_THAT(LogOf(feet).Take(), ElementsAre("trigger enter Ball", "trigger exit Ball"));
    // Nothing moves here, so the change of the list by itself has to make the overlap be looked at
    // again.
    ColliderOf(feet).SetPassesThrough({});
    RunSteps();
    EXPECT_THAT(LogOf(feet).Take(), ElementsAre("trigger enter Ghost"));
}

TEST_F(Contacts, APairIgnoredInsideAContactStaysIgnored) {
    const Thing floor = MakeFloor();
    const Thing ball = Make("Ball", kBall);
    // The pair is ignored from inside the delivery of its own contact. The ball still gets its
    // enter, then an exit, and begins to fall.
    LogOf(floor).onEnter = [&](Collider& other) { Physics::IgnoreCollision(ColliderOf(floor), other); };
    RunSteps(5);
    // Switching the ball off and on makes its contacts anew, which must not bring the ignored pair
    // back.
    ball->SetActive(false);
    ball->SetActive(true);
    RunSteps(50);

    EXPECT_THAT(LogOf(ball).entries, ElementsAre("hit enter Floor", "hit exit Floor"));
    EXPECT_LT(ball->Position().y, -3);
}

}  // namespace
