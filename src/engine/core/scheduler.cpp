/*
 * Runs delayed calls in order of due time, and resumes coroutines by polling what they wait for. A
 * `co_await` lands in `await_transform`, which records the wait through `Suspend`; a later pass
 * finds it met and calls `Resume`. Calls and waits draw on one serial counter, so that a pass can
 * tell what was made after it began. An ended routine stays in the list until a pass has finished
 * its loop.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "engine/core/type_info.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Sums of frame times fall a hair short of round numbers; without this a wait would often take a frame too long.
constexpr double kTimeTolerance = 1e-5;

// A delay of zero or less is due at once. Otherwise, half a second from 2.0 is due at 2.49999, so
// a frame that lands on 2.499995 still counts.
double After(double now, float seconds) {
    return seconds > 0 ? now + seconds - kTimeTolerance : now;
}

}  // namespace

class RunningRoutine : public Object {
public:
    RunningRoutine(Component& owner, Routine routine) : owner(owner), routine(std::move(routine)) {}

    // Retiring empties all handles to this routine, which is what releases those waiting for it.
    // The coroutine itself is left alone, since this may be called from inside it.
    void Stop() {
        ended = true;
        Retire();
        step.Stop();
    }

    bool IsDueThisFrame() const {
        switch (wait.kind) {
            // `NextFrame` is due at once, so only the frame count keeps it from passing in the
            // frame it began in.
            case Wait::Kind::Seconds: return Time::FrameCount() > waitingSinceFrame && Time::Now() >= due;
            case Wait::Kind::RealSeconds: return Time::FrameCount() > waitingSinceFrame && Time::RealNow() >= due;
            // Catches a routine that was stopped; one that runs to its end wakes its waiters from
            // `Resume`.
            case Wait::Kind::Routine: return !wait.routine;
            default: return false;
        }
    }

    Ref<Component> owner;
    Routine routine;
    /// The routine that this one runs as a step of its own, which stops with it.
    RoutineHandle step;
    Wait wait = NextFrame();
    double due = 0;
    std::int64_t waitingSinceFrame = 0;
    std::uint64_t waitSerial = 0;
    bool ended = false;
};

void RoutineHandle::Stop() const {
    if (routine) routine->Stop();
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Wait wait) {
    World::Current().scheduler.Suspend(*running, wait);
    return Awaiter(false);
}

// An empty handle lets the coroutine go straight on. One that has been stopped must suspend even
// then, as that is how it ends: `Resume` refuses it from there on.
Routine::promise_type::Awaiter Routine::promise_type::await_transform(RoutineHandle other) {
    return other || running->ended ? await_transform(Wait(other)) : Awaiter(true);
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine&& step) {
    if (!running->ended) running->step = running->owner->StartRoutine(std::move(step));
    // The step has already run up to its first wait and may have stopped this routine meanwhile,
    // before `step` was assigned and `Stop` could reach it.
    if (running->ended) running->step.Stop();
    return await_transform(running->step);
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

bool Scheduler::DelayedCall::Is(const Component& component, std::string_view name) const {
    return owner == &component && (name.empty() || method->name == name);
}

void Scheduler::CallAfter(Component& owner, const Method& method, float seconds) {
    callsByTime.emplace(After(Time::Now(), seconds), DelayedCall{owner, &method, nextSerial++});
}

void Scheduler::CancelCalls(const Component& owner, std::string_view name) {
    std::erase_if(callsByTime, [&](const auto& entry) { return entry.second.Is(owner, name); });
}

bool Scheduler::HasPendingCall(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(callsByTime, [&](const auto& entry) { return entry.second.Is(owner, name); });
}

void Scheduler::RunDueCalls() {
    const std::uint64_t firstOfNextPass = nextSerial;
    while (!callsByTime.empty()) {
        const auto [due, call] = *callsByTime.begin();
        // Without the serial check, a method that schedules itself again with no delay would keep
        // this loop going for ever.
        if (due > Time::Now() || call.serial >= firstOfNextPass) break;
        // Erased before the call, which may itself add or cancel entries; `call` is a copy and
        // outlives the entry.
        callsByTime.erase(callsByTime.begin());
        if (Component* owner = call.owner.Get()) owner->Call(*call.method);
    }
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    RunningRoutine& running = *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    // Must come before `Resume`: the first `co_await` already goes through this pointer.
    running.routine.coroutine.promise().running = &running;
    const RoutineHandle handle(running);
    Resume(running);
    return handle;
}

void Scheduler::StopRoutines(const Component& owner) {
    for (const auto& running : routines) {
        if (running->owner == &owner) running->Stop();
    }
}

void Scheduler::Suspend(RunningRoutine& running, const Wait& wait) {
    running.wait = wait;
    running.due = After(wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now(), wait.seconds);
    running.waitingSinceFrame = Time::FrameCount();
    running.waitSerial = nextSerial++;
}

void Scheduler::Resume(RunningRoutine& running) {
    if (running.ended) return;
    running.wait = Wait(Wait::Kind::EndOfFrame);  // No longer waiting for a routine, should that one end meanwhile.
    const auto coroutine = running.routine.coroutine;
    coroutine.resume();
    if (!coroutine.done()) return;

    // An escaped exception also leaves the coroutine done, so the routine still ends and its
    // waiters still go on.
    if (const std::exception_ptr failure = coroutine.promise().failure) {
        running.owner->Guarded([&] { std::rethrow_exception(failure); });
    }
    // Collected before `Stop`, after which their handles would no longer match this routine. One
    // that is stopped by an earlier waiter is skipped by the check at the top.
    std::vector<RunningRoutine*> waiting;
    for (const auto& other : routines) {
        if (other->wait.routine.routine == &running) waiting.push_back(other.get());
    }
    running.Stop();
    for (RunningRoutine* other : waiting) Resume(*other);
}

template <class Predicate>
void Scheduler::ResumeThose(Predicate isDue) {
    const std::uint64_t firstOfNextPass = nextSerial;
    // Goes by index because a resumed routine may start others and so grow the list. If the
    // counter stood at 7, those wait under 7 or higher and are left for the next pass.
    for (std::size_t i = 0; i < routines.size(); ++i) {
        RunningRoutine& running = *routines[i];
        if (running.waitSerial < firstOfNextPass && isDue(running)) Resume(running);
    }
    // Entries go only here, when the loop has finished with its indices and the coroutines it
    // resumed have returned.
    std::erase_if(routines, [](const auto& running) { return running->ended; });
}

void Scheduler::ResumeAfterFrameSteps() {
    ResumeThose([](const RunningRoutine& running) { return running.IsDueThisFrame(); });
}

void Scheduler::ResumeAfterPhysicsStep() {
    ResumeThose([](const RunningRoutine& running) { return running.wait.kind == Wait::Kind::PhysicsStep; });
}

void Scheduler::ResumeAtEndOfFrame() {
    ResumeThose([](const RunningRoutine& running) { return running.wait.kind == Wait::Kind::EndOfFrame; });
}

}  // namespace engine
