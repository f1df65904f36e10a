#pragma once

#include <vector>

#include "engine/core.h"

// Components that switch something on or off a while after they start.

namespace game {

/// Deactivates its object `time` seconds after each activation.
class HideAfterTime : public engine::Component {
public:
    float time = 2;

    void Hide();

private:
    void OnEnable() override;
};

/// After `time` seconds it wakes `objects` and lets its children go, and `timeToDestroy` later it is gone.
class DetachByTime : public engine::Component {
public:
    float time = 0;
    float timeToDestroy = 0;
    std::vector<engine::Ref<engine::GameObject>> objects;

    void DetachAll();

private:
    void OnStart() override;
};

/// Wakes `objects` one by one, `time` seconds apart.
class LateAwakeObjects : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> objects;
    float time = 0;

private:
    void OnCreate() override;
    void OnFrame() override;

    float delay = 0;
};

/// Does its one thing `timeToInvoke` seconds after it starts.
class TimedSwitch : public engine::Component {
public:
    float timeToInvoke = 0;

    virtual void SimpleMethod() = 0;

private:
    void OnStart() override;
};

/// Activates `on`.
class ontime : public TimedSwitch {
public:
    engine::Ref<engine::GameObject> on;

    void SimpleMethod() override;
};

/// Deactivates `of`.
class offtime : public TimedSwitch {
public:
    engine::Ref<engine::GameObject> of;

    void SimpleMethod() override;
};

/// Enables two colliders.
class Ontimecollider : public TimedSwitch {
public:
    engine::Ref<engine::Collider> on;
    engine::Ref<engine::Collider> on2;

    void SimpleMethod() override;
};

/// Disables the circle collider of the object in `objects` shortly after it starts.
class offcolider : public engine::Component {
public:
    engine::Ref<engine::GameObject> objects;

    void FOffcollider();

private:
    void OnStart() override;
};

}  // namespace game
