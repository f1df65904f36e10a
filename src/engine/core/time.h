#pragma once

#include <cstdint>

namespace engine {

/// The clocks, all in seconds. They advance once a frame, and only the world advances them.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr float kLongestFrame = 1.0f / 3;
    static constexpr int kDefaultFrameRate = 60;

    /// How fast game time runs against real time.
    static inline float scale = 1;
    static inline int targetFrameRate = kDefaultFrameRate;

    /// The game time that this frame covers; inside a physics step or a contact, the step.
    static float Delta() { return clock.inPhysicsStep ? kPhysicsStep : clock.delta; }
    static float RealDelta() { return clock.realDelta; }
    static double Now() { return clock.now; }
    static double RealNow() { return clock.realNow; }
    static std::int64_t FrameCount() { return clock.frames; }
    static std::int64_t StepCount() { return clock.steps; }
    static bool InPhysicsStep() { return clock.inPhysicsStep; }
    /// How far this frame lies between the last physics step and the next, from 0 to 1.
    static float StepFraction() { return static_cast<float>(clock.unsimulated / kPhysicsStep); }

private:
    friend class World;

    struct Clock {
        double now;
        double realNow;
        double unsimulated;
        float delta;
        float realDelta;
        std::int64_t frames;
        std::int64_t steps;
        bool inPhysicsStep;
    };

    static inline Clock clock{};
};

}  // namespace engine
