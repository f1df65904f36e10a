#pragma once

#include "engine/core.h"

// Components that remove something: after a time, on a touch, or when asked.

namespace game {

/// Removes its object `time` seconds after it starts, wherever the hero is.
class ondestroytime : public engine::Component {
public:
    float time = 0;

private:
    void OnStart() override;
};

/// Removes its object `time` seconds after the hero touches it.
class Ondestroytime2 : public engine::Component {
public:
    float time = 0;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Removes `Objects` when anything touches it.
class Ondestroytimeobject : public engine::Component {
public:
    engine::Ref<engine::GameObject> Objects;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Removes `destro` when anything touches it.
class DestroyObject : public engine::Component {
public:
    engine::Ref<engine::GameObject> destro;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Lets an event remove its object.
class DestroyHandler : public engine::Component {
public:
    void DestroyMe();
};

/// Removes `component` once `target` is gone.
class DestroyIfNotExist : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Component> component;

private:
    void OnPhysicsStep() override;
};

}  // namespace game
