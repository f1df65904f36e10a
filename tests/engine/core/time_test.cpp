/*
 * Drives frames by hand and checks the order in which the engine runs phases, delayed calls and
 * routines, plus edge cases of its number helpers. The Timing tests put work on one probe
 * component, advance the world, and compare the probe's static trace with an exact list. That
 * trace keeps growing until it is taken, so a test takes it wherever just the later entries
 * matter. The Numbers tests need no world.
 */
#include <climits>

#include "engine/input/input.h"
#include "support/engine_test.h"
#include "support/step_probe.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Timing : public EngineTest {
protected:
    // The probe was already spawned by its member initialiser, so this frame covers its start-up,
    // and taking the trace keeps those entries out of the tests.
    Timing() {
        RunFrames();
        StepProbe::TakeTrace();
    }

    // Both parameters are taken by value because a coroutine keeps its own copies across the wait;
    // a reference to a temporary string would dangle before the note is written.
    Routine NoteAfter(Wait wait, std::string note) {
        co_await wait;
        probe->Note(note);
    }

    Routine TwoSteps() {
        probe->Note("Begun");
        Routine step = NoteAfter(Seconds(1), "Step");
        co_await std::move(step);
        probe->Note("Ended");
    }

    Ref<StepProbe> probe = Spawn("{name: a, StepProbe: }")->Get<StepProbe>();
};

TEST_F(Timing, AFrameRunsItsPhasesInOrder) {
    probe->chatty = true;
    probe->on["Physics"] = [] { EXPECT_EQ(Time::Delta(), Time::kPhysicsStep); };
    probe->CallAfter("Ping", 0);
    probe->StartRoutine(NoteAfter(EndOfFrame(), "EndOfFrame"));
    probe->StartRoutine(NoteAfter(NextFrame(), "NextFrame"));
    probe->StartRoutine(NoteAfter(NextPhysicsStep(), "AfterPhysics"));
    // Destruction asked for before the frame is put off to its end, so the phases still run and
    // Disable and Destroy come last.
    probe->Owner().Destroy();
    RunFrames();
    EXPECT_THAT(StepProbe::trace, ElementsAre("a.Physics", "a.AfterPhysics", "a.Frame", "a.Ping", "a.NextFrame",
                                              "a.Late", "a.EndOfFrame", "a.Disable", "a.Destroy"));
}

TEST_F(Timing, ALongFrameIsCappedAndRealWaitsIgnoreTheScale) {
    world.RunFrame(5);
    EXPECT_EQ(Time::Delta(), Time::kLongestFrame);

    Time::scale = NAN;
    RunFrames();
    EXPECT_EQ(Time::Delta(), 0);

    // Game time stands still at scale zero, so the Seconds wait cannot end while the RealSeconds
    // one does.
    Time::scale = 0;
    probe->StartRoutine(NoteAfter(Seconds(0.1f), "Game"));
    probe->StartRoutine(NoteAfter(RealSeconds(0.1f), "Real"));
    RunFor(1);
    EXPECT_THAT(StepProbe::trace, ElementsAre("a.Real"));
}

TEST_F(Timing, DelayedCallsStackFireWhileInactiveAndCanCancelEachOther) {
    for (const float delay : {0.1f, 0.2f, 0.2f}) probe->CallAfter("Ping", delay);
    probe->Owner().SetActive(false);
    StepProbe::TakeTrace();
    // At sixty frames a second, 0.1 s falls due in the sixth frame.
    RunFrames(5);
    EXPECT_THAT(StepProbe::trace, IsEmpty());
    RunFrames();
    EXPECT_THAT(StepProbe::TakeTrace(), ElementsAre("a.Ping"));

    // The two remaining calls, both of 0.2 s, fall due together; the first must be able to cancel
    // the second.
    probe->on["Ping"] = [&] { probe->CancelCalls(); };
    RunFor(1);
    EXPECT_THAT(StepProbe::TakeTrace(), ElementsAre("a.Ping"));

    // A zero delay asked for inside a call means the next frame, so two frames give two entries
    // and not an endless loop.
    probe->on["Ping"] = [&] { probe->CallAfter("Ping", 0); };
    probe->CallAfter("Ping", 0);
    RunFrames(2);
    EXPECT_EQ(StepProbe::trace.size(), 2);

    probe->CallAfter("Pong", 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Pong")));
}

TEST_F(Timing, ARoutineRunsAtOnceAndGoesOnTheMomentItsStepEnds) {
    const RoutineHandle handle = probe->StartRoutine(TwoSteps());
    EXPECT_THAT(StepProbe::trace, ElementsAre("a.Begun"));
    probe->SetEnabled(false);
    probe->CancelCalls();
    // The one-second wait ends in frame 60. Neither disabling the component nor cancelling its
    // delayed calls stops a routine.
    RunFrames(59);
    EXPECT_TRUE(handle);
    RunFrames();
    EXPECT_THAT(StepProbe::trace, ElementsAre("a.Begun", "a.Disable", "a.Step", "a.Ended"));
    EXPECT_FALSE(handle);
}

TEST_F(Timing, ARoutineStopsWithItsStepByHandleAndOnDeactivation) {
    probe->StartRoutine(TwoSteps()).Stop();
    RunFor(2);
    const RoutineHandle second = probe->StartRoutine(TwoSteps());
    probe->Owner().SetActive(false);
    probe->Owner().SetActive(true);
    EXPECT_FALSE(second);
    RunFor(2);
    EXPECT_THAT(StepProbe::trace, ElementsAre("a.Begun", "a.Begun", "a.Disable", "a.Enable"));
}

TEST_F(Timing, ARoutineThatStopsItselfOrLosesItsOwnerGoesNoFurtherThanItsNextWait) {
    const RoutineHandle quitter = probe->StartRoutine(TwoSteps());
    // The stop arrives while the routine itself is executing: Step is already noted, but the outer
    // routine is not resumed to note Ended.
    probe->on["Step"] = [&] { quitter.Stop(); };
    RunFor(2);
    EXPECT_THAT(StepProbe::TakeTrace(), ElementsAre("a.Begun", "a.Step"));

    const RoutineHandle orphan = probe->StartRoutine(TwoSteps());
    probe->RemoveComponent();
    RunFor(2);
    EXPECT_FALSE(orphan);
    EXPECT_THAT(StepProbe::trace, ElementsAre("a.Begun", "a.Disable", "a.Destroy"));
}

TEST_F(Timing, AKeptObjectsRoutinesGoOnInTheNextScene) {
    probe->Owner().KeepAcrossScenes();
    probe->StartRoutine(NoteAfter(Seconds(0.5f), "Kept"));
    OpenScene("objects: {}");
    RunFor(1);
    EXPECT_THAT(StepProbe::trace, ElementsAre("a.Kept"));
}

TEST_F(Timing, SteadyMotionIsDrawnSteadilyThoughStepsAndFramesDiffer) {
    constexpr float kSpeed = 6;
    const Ref<GameObject> camera = GameObject::Create("camera");
    camera->SetParent(probe->Owner());
    probe->on["Physics"] = [&] { probe->Owner().Translate(kRight * kSpeed * Time::Delta()); };
    RunFrames(3);
    // Twelve frames last as long as ten physics steps of 0.02 s. The undrawn position moves by
    // 0.12 in a frame with a step and by nothing in one without, yet the drawn one must gain 0.1
    // each time.
    for (int frame = 0; frame < 12; ++frame) {
        const float before = camera->DrawnTransform().origin.x;
        RunFrames();
        EXPECT_NEAR(camera->DrawnTransform().origin.x - before, kSpeed * kFrame, 1e-4);
    }
}

TEST_F(Timing, AKeysChangeHoldsForEveryReaderThroughoutItsFrame) {
    Input& input = world.Add<Input>();
    std::vector<std::string> seen;
    for (const std::string step : {"Physics", "Frame", "Late"}) {
        probe->on[step] = [&seen, step] {
            if (Input::WentDown(KeyCode::Space)) seen.push_back(step);
        };
    }
    input.ReportKey(KeyCode::Space, true);
    const std::int64_t stepsBefore = Time::StepCount();
    world.RunFrame(Time::kPhysicsStep * 2.5f);
    ASSERT_EQ(Time::StepCount() - stepsBefore, 3);
    EXPECT_THAT(seen, ElementsAre("Physics", "Physics", "Physics", "Frame", "Late"));
    RunFrames();
    EXPECT_EQ(seen.size(), 5);
}

TEST(Numbers, OddCasesAreDefined) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(Truncate(NAN), 0);
    EXPECT_EQ(Truncate(1e30f), INT_MAX);
    EXPECT_EQ(Clamp(5, 3, 1), 1);
    EXPECT_EQ(Lerp(0.0f, 10.0f, 2), 10);
    EXPECT_EQ(Lerp(4.0f, 10.0f, NAN), 4);
    EXPECT_EQ(Vec2().Normalized(), Vec2());
    // In float, 360 - 1e-9 rounds to 360, which is outside the range, so the result has to wrap to
    // 0.
    EXPECT_EQ(Repeat(-1e-9f, 360), 0);
}

TEST(Numbers, RandomRangesKeepTheirBoundsAndFollowTheSeed) {
    const auto draw = [] {
        Random::Seed(7);
        std::vector<int> numbers(100);
        for (int& number : numbers) number = Random::Range(-1, 2);
        return numbers;
    };
    const std::vector<int> numbers = draw();
    EXPECT_EQ(numbers, draw());
    EXPECT_EQ(std::ranges::min(numbers), -1);
    // The upper bound of an integer range is exclusive, except that the empty range 4 to 4 gives
    // 4.
    EXPECT_EQ(std::ranges::max(numbers), 1);
    EXPECT_EQ(Random::Range(4, 4), 4);
}

}  // namespace
