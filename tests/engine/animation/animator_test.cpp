/*
 * A small set of animation states, written as YAML in the fixture, is played on one object, and
 * the tests follow what reaches its parts. Play only files a request; the next update makes it
 * current, and from then on the clip drives poses, fields of child objects and events. Events
 * arrive at a StepProbe, whose trace or number shows which of them were sent. Most waits are
 * chosen to fall just before or just after a key in the clip, so the times here and in the YAML
 * must change together.
 */
#include "engine/animation/animator.h"

#include "engine/render/sprite.h"
#include "support/engine_test.h"
#include "support/step_probe.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class Animating : public EngineTest {
protected:
    Animating() {
        world.Add<Animators>();
        // SlowHit takes all from Hit but is twice as long, so its keys move too: the Ping at 0.2
        // comes at 0.4.
        library.Add("animations", "test", R"(
default: Idle
states:
  Idle: {length: 1, loop: true}
  Walk: {length: 0.5, loop: true, events: {0: Add 1, 0.25: Add 10}}
  Hit:
    length: 0.5
    next: Idle
    blend: 0
    events: {0.2: Ping}
    poses: {0: {torso: 0}, 0.4: {torso: {angle: 40, x: 100}, no_such_part: 5, ease: linear}}
    tracks: {"Glow:active": {0: true, 0.3: false}, "Glow:at": {0: [0, 0], 0.5: [5, 0], ease: linear}}
  SlowHit: {like: Hit, length: 1}
  Rest: {length: 1, loop: true, blend: 0.5}
transitions:
  - {state: 1, to: Walk, from: Idle}
  - {flag: Tired, atEnd: true, to: Idle, from: Walk})");
        const Ref<GameObject> object = Spawn(R"(
name: a
StepProbe:
Animator: {animation: test}
Sprite: {picture: figures/zorun}
children: {Glow: {active: false}})");
        animator = object->Get<Animator>();
        probe = object->Get<StepProbe>();
        glow = object->FindChild("Glow");
        // One frame lets the object start and Idle become current. The trace of that is then
        // thrown away, so tests see only their own events.
        RunFrames();
        StepProbe::TakeTrace();
    }

    Ref<Animator> animator;
    Ref<StepProbe> probe;
    Ref<GameObject> glow;
};

TEST_F(Animating, TheLastRequestBecomesCurrentAtTheNextUpdate) {
    animator->Play("Walk");
    animator->Play("Hit");
    // An unknown state is reported and leaves the earlier request for Hit in force.
    animator->Play("Dance");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Dance")));
    EXPECT_TRUE(animator->IsPlaying("Idle"));
    RunFrames();
    EXPECT_TRUE(animator->IsPlaying("Hit"));
}

TEST_F(Animating, AClipDrivesPosesFieldsAndEventsAndThenMovesOn) {
    animator->Play("Hit");
    RunFrames(12);
    EXPECT_TRUE(StepProbe::trace.empty());
    // This frame brings the clip to 0.2 seconds. Glow is then 0.2 / 0.5 of the way to 5, so at 2,
    // and the torso half way to its key at 0.4, so at an angle of 20. Its offset of 50 in the
    // picture reads as 1.
    RunFrames();
    EXPECT_THAT(StepProbe::trace, ElementsAre("a.Ping"));
    EXPECT_TRUE(glow->IsActive());
    EXPECT_NEAR(glow->Position().x, 2, 0.01);
    EXPECT_NEAR(animator->Get<Sprite>()->FindPose("torso")->angle, 20, 0.01);
    EXPECT_NEAR(animator->Get<Sprite>()->FindPose("torso")->offset.x, 1, 0.01);

    RunFor(0.3f);
    EXPECT_TRUE(animator->IsPlaying("Idle"));
    EXPECT_FALSE(glow->IsActive());
    // The last key's value is reached exactly, although the clip ended between two frames.
    EXPECT_EQ(glow->Position().x, 5);
}

TEST_F(Animating, AClipEasesInFromThePoseShownLastEvenIfNobodyLookedAtIt) {
    animator->Play("Hit");
    // Past 0.4 seconds, so the torso stands at 40. No pose is read before the next clip starts,
    // which is the case under test.
    RunFrames(25);
    animator->Play("Rest");
    RunFrames();
    EXPECT_GT(animator->Get<Sprite>()->FindPose("torso")->angle, 30) << "it starts where the blow left the torso";
    // Longer than the blend of 0.5, so nothing of the blow is left.
    RunFor(0.6f);
    EXPECT_NEAR(animator->Get<Sprite>()->FindPose("torso")->angle, 0, 0.01);
}

TEST_F(Animating, ALikeStateIsStretchedAndSpeedZeroFreezes) {
    animator->Play("SlowHit");
    RunFor(0.35f);
    animator->speed = 0;
    // The clip stands at 0.35, just short of the Ping at 0.4, and must not creep over it. The 0.1
    // seconds after the thaw carry it past.
    RunFor(2);
    EXPECT_TRUE(StepProbe::trace.empty());
    animator->speed = 1;
    RunFor(0.1f);
    EXPECT_THAT(StepProbe::trace, ElementsAre("a.Ping"));
}

TEST_F(Animating, ATransitionFollowsTheStateAndALoopSendsEachEventOnceARound) {
    animator->SetState(1);
    EXPECT_EQ(animator->State(), 1);
    RunFor(4.9f);
    EXPECT_TRUE(animator->IsPlaying("Walk"));
    // Walk lasts 0.5 seconds, so 4.9 seconds hold ten passes of the key at 0 and ten of the one at
    // 0.25: 10 * 1 + 10 * 10 = 110.
    EXPECT_EQ(probe->number, 110);
}

TEST_F(Animating, PlayingAStateAgainRestartsItAndATransitionCanWaitForItsEnd) {
    animator->SetBool("Tired", true);
    // Two rounds of 0.4 come to 0.8, beyond the length of 0.5. Walk is still playing only because
    // the second Play started it afresh; 0.2 more then reach its end, and Tired lets it go.
    for (int round = 0; round < 2; ++round) {
        animator->Play("Walk");
        RunFor(0.4f);
        EXPECT_TRUE(animator->IsPlaying("Walk"));
    }
    RunFor(0.2f);
    EXPECT_TRUE(animator->IsPlaying("Idle"));
}

TEST_F(Animating, RunsAfterDelayedCallsAndBeforeLateSteps) {
    probe->on["Ping"] = [&] { animator->Play("Walk"); };
    probe->on["Late"] = [&] { EXPECT_TRUE(animator->IsPlaying("Walk")); };
    // A delay of 0 still waits for the next frame, where the call comes first, then the animator,
    // then the late step.
    probe->CallAfter("Ping", 0);
    RunFrames();
}

TEST_F(Animating, DeactivationResetsAndAPlayRightAfterActivationHolds) {
    animator->Play("Walk");
    RunFrames();
    animator->Owner().SetActive(false);
    // The reset happens inside SetActive, with no frame in between.
    EXPECT_TRUE(animator->IsPlaying("Idle"));
    animator->Owner().SetActive(true);
    // Asked for before the first update after activation; the return to the default state must not
    // wipe it out.
    animator->Play("Hit");
    RunFrames(2);
    EXPECT_TRUE(animator->IsPlaying("Hit"));
}

}  // namespace
