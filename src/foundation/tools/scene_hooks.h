#pragma once

#include <string>

#include "engine/core/component.h"

// Small components that tie a scene to the platform, or help to debug it.

namespace game {

/// Writes one preference when its object is created.
class PrefsPoint : public engine::Component {
public:
    /// The key.
    std::string data;
    int point = 0;

private:
    void OnCreate() override;
};

/// Saves when the application is put away, and returns to the packed level when it comes back.
class AndroidLevelReloader : public engine::Component {
public:
    void LeaveApplication();
    void ResumeApplication();

private:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

/// Asks a phone for leave to use its storage.
class Activerazreheneya : public engine::Component {
public:
    void razreshenee();
};

/// Logs the size of the system's memory.
class testMy : public engine::Component {
private:
    void OnStart() override;
};

/// Logs its text when it starts.
class DebugMark : public engine::Component {
public:
    std::string debugMark;

private:
    void OnStart() override;
};

/// Logs that a button reaches its handlers.
class BTNCheck : public engine::Component {
public:
    void Check();
};

}  // namespace game
