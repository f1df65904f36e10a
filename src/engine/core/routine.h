#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

class RunningRoutine;

/// Refers to a started routine, and reads as empty once that has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;

    explicit operator bool() const { return static_cast<bool>(routine); }
    /// Harmless on an empty handle, and allowed from inside the routine: it then ends at its next wait.
    void Stop() const;

private:
    friend class Scheduler;

    explicit RoutineHandle(Ref<RunningRoutine> routine) : routine(routine) {}

    Ref<RunningRoutine> routine;
};

/// What a routine is waiting for.
struct Wait {
    enum class Kind { Seconds, RealSeconds, EndOfFrame, PhysicsStep, Routine };

    explicit Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}
    explicit Wait(RoutineHandle routine) : kind(Kind::Routine), routine(routine) {}

    Kind kind;
    float seconds = 0;
    RoutineHandle routine;
};

inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}

/// Ignores the time scale.
inline Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}

inline Wait NextFrame() {
    return Seconds(0);
}

inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

/// Goes on after that step's contacts.
inline Wait NextPhysicsStep() {
    return Wait(Wait::Kind::PhysicsStep);
}

/// A coroutine that a component runs with `StartRoutine`.
///
///     engine::Routine Door::Swing(float pause) {     // Take parameters by value: the caller does not wait.
///         co_await engine::Seconds(pause);           // Any of the waits above,
///         co_await Creak();                          // another routine as a step of this one,
///         co_await guardsAlarm;                      // or the handle of one that is running already.
///     }
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

struct Routine::promise_type {
    class Awaiter : public std::suspend_always {
    public:
        explicit Awaiter(bool ready) : ready(ready) {}
        bool await_ready() const noexcept { return ready; }

    private:
        bool ready;
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Awaiter await_transform(Wait wait);
    Awaiter await_transform(RoutineHandle other);
    Awaiter await_transform(Routine&& step);

    RunningRoutine* running = nullptr;
    std::exception_ptr failure;
};

}  // namespace engine
