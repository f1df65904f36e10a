#pragma once

#include "engine/core.h"

namespace game {

/// A camera's flight to a place and back, with the hero locked throughout.
class LookBack : public engine::Component {
public:
    /// The leg being flown, from A to B. They change places at the turn.
    engine::Vec2 posA;
    engine::Vec2 posB;
    float speed = 0;
    /// Seconds spent at the turn.
    float pause = 0;

    bool back = false;
    /// A leg ends in the first frame that brings the camera no nearer than this.
    float lastDistance = kFarAway;

    void Begin();
    void End();

private:
    static constexpr float kFarAway = 999;

    void OnFrame() override;
};

/// The scene's maker of camera flights.
class HandlyCamera : public engine::Component {
public:
    static inline engine::Ref<HandlyCamera> handlyCamera;

    engine::TemplateOf<LookBack> handlyCameraPreff;

    engine::Ref<LookBack> lastCamera;

    /// Starts a flight that the player may skip. Empty in a scene without a maker.
    static engine::Ref<LookBack> CreateHandly(engine::Vec2 posA, engine::Vec2 posB, float speed, float pause);
    void SkipCamera();

private:
    void OnCreate() override { handlyCamera = this; }
};

/// A level's opening flight: to `selected`, where the hero appears, and on to him.
///
/// Both arrivals are tested from one side only. It must come to `selected` from the right or from above, and it ends
/// as soon as the hero is neither to its right nor above it.
class CameraFollow : public engine::Component {
public:
    engine::Ref<engine::GameObject> selected;
    /// The top speed, and what each frame adds on the way to it.
    float speed = 0;
    float accelerate = 0.01f;

    float curr_speed = kCreep;
    /// It is heading for the hero.
    bool chek = false;

private:
    static constexpr float kCreep = 0.01f;

    void OnFrame() override;

    void TurnToHero();
};

}  // namespace game
