#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core.h"

/// A component that writes down each step it is given, as "name.Step", and runs whatever a test hangs on it.
class StepProbe : public engine::Component {
public:
    enum class Mood { Calm, Cross };

    struct Link {
        engine::Ref<engine::GameObject> object;
        int weight = 0;
    };

    static inline std::vector<std::string> trace;

    float number = 0;
    Mood mood = Mood::Calm;
    engine::Ref<StepProbe> other;
    std::vector<Link> links;
    engine::TemplateOf<StepProbe> spawns;
    engine::Event event;
    /// Whether the steps of every frame are written down too.
    bool chatty = false;
    std::map<std::string, std::function<void()>> on;

    static std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

    void Ping() { Note("Ping"); }
    void Add(float amount) { number += amount; }
    void Note(const std::string& step, bool write = true);

private:
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnPhysicsStep() override { Note("Physics", chatty); }
    void OnFrame() override { Note("Frame", chatty); }
    void OnLateFrame() override { Note("Late", chatty); }
};

/// Is created before the others.
class EarlyProbe : public StepProbe {};
