#pragma once

#include "engine/core.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace game {

class Character;

/// A camera that stands in for the hero's while it is enabled, with a dip to black at each switch.
class TempCamera : public engine::Component {
public:
    engine::Ref<engine::Camera> tempCamera;
    bool dontUseShadow = false;
    /// Takes over once, at its start, and not at every enabling.
    bool riseOnAwake = false;
    /// Fades to black at `shadowSpeed` and, after `hideShadow` seconds, back at `shadowExit`.
    bool overrideShadow = false;
    float shadowSpeed = 0;
    float shadowExit = 0;
    float hideShadow = 0;

    // For animation events: open the results screen, show the hero, hide him.
    void OnStatistick();
    void Onchar();
    void Ofchar();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void TakeOver();
    void DipToBlack() const;
};

/// Glides after the hero.
class FollowCharacter : public engine::Component {
public:
    float speed = 2;
    /// The height above him.
    float offset = 0;
    engine::Ref<Character> target;

    /// How far it was from its goal in the last frame.
    float dist = 0;

private:
    void OnFrame() override;
};

/// Keeps its object at a fixed offset from the hero.
class CharacterOffsetFollow : public engine::Component {
public:
    engine::Vec2 offset;

private:
    void OnFrame() override;
};

/// On the hero's own camera: places it, and shakes it on request.
class CameraManager : public engine::Component {
public:
    static inline engine::Ref<CameraManager> cameraObj;

    engine::Ref<engine::Animator> anim;

    static void Impact();
    void ImpactCamera();

private:
    void OnCreate() override;
};

}  // namespace game
