#pragma once

#include "engine/core.h"
#include "world/scenery/axes.h"

namespace game {

/// Sets the chosen axes of its object when it starts and, with `prolongedAction`, in every physics step.
class AxisPin : public engine::Component {
public:
    bool prolongedAction = false;
    bool freezeX = false;
    bool freezeY = false;
    bool freezeZ = false;

protected:
    AxisValues Chosen(const Triple& values) const;

private:
    virtual void Pin() = 0;

    void OnStart() override { Pin(); }
    void OnPhysicsStep() override;
};

class FreezePosition : public AxisPin {
public:
    Triple position{};

private:
    void Pin() override { SetPositionAxes(Owner(), Chosen(position)); }
};

class FreezeRotation : public AxisPin {
public:
    Triple rotation{};

private:
    void Pin() override { SetRotationAxes(Owner(), Chosen(rotation)); }
};

/// Keeps its object beside the hero, on the side that he faces.
class FreezeOffset : public engine::Component {
public:
    /// From a hero who faces right.
    engine::Vec2 position;

private:
    void OnFrame() override;
};

// Markers that a scene may carry. They do nothing, and nothing looks for them.
class FreezeScale : public engine::Component {};
class GroundCheck : public engine::Component {};
class GroundTrigger : public engine::Component {};
class AnimaPoint : public engine::Component {};
class AnimaRestart : public engine::Component {};
class ControllerAnimation : public engine::Component {};
class LightMarker : public engine::Component {};

}  // namespace game
