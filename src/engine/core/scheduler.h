#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class Component;
class GameObject;
struct Method;

/// Keeps the world's delayed calls and routines. Components use it through their own methods.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    void CallAfter(Component& owner, const Method& method, float seconds);
    /// An empty name stands for all of the owner's calls.
    void CancelCalls(const Component& owner, std::string_view name);
    bool HasPendingCall(const Component& owner, std::string_view name) const;

    RoutineHandle Start(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);

    void RunDueCalls();
    void ResumeAfterFrameSteps();
    void ResumeAfterPhysicsStep();
    void ResumeAtEndOfFrame();

private:
    friend struct Routine::promise_type;

    struct DelayedCall {
        Ref<Component> owner;
        const Method* method;
        std::uint64_t serial;

        bool Is(const Component& component, std::string_view name) const;
    };

    template <class Predicate>
    void ResumeThose(Predicate isDue);
    void Resume(RunningRoutine& running);
    void Suspend(RunningRoutine& running, const Wait& wait);

    std::multimap<double, DelayedCall> callsByTime;
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    /// Numbers calls and waits as they are made, so that a pass can leave those made during it to the next.
    std::uint64_t nextSerial = 0;
};

}  // namespace engine
