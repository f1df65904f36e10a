#pragma once

#include <string>

#include "engine/core.h"

namespace engine {
class Animator;
class Sprite;
}  // namespace engine

// Switches for the hero's visibility and for animators, worked by triggers and by events that call their hooks.

namespace game {

/// Hides the hero when it starts.
class OfChar : public engine::Component {
public:
    /// Shows him.
    void onchar();
    /// Toggles him.
    void OncharCam();
    /// Opens the results screen.
    void onstartstatistick();

private:
    void OnStart() override;
};

/// Lets events hide and show the hero.
class ofchar2 : public engine::Component {
public:
    void ofchar();
    void onchar();
};

/// Lets events work its object's animator, and start another.
class ofanimator : public engine::Component {
public:
    engine::Ref<engine::Animator> portal_anim;

    /// Removes its own, leaving the last pose.
    void ofanimato();
    /// Disables and enables its own.
    void offanimatorr();
    void onanimator();
    /// Enables `portal_anim`.
    void onanimatorr();
};

/// Enables its object's animator when anything touches it.
class onanimator : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Enables `portal_anim` when the hero touches it.
class Onanimator2 : public engine::Component {
public:
    engine::Ref<engine::Animator> portal_anim;

    void onanimator();
    void ofanimator();

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Plays "Rise" each time it is enabled, or `animLink` with `overrideAnim`.
class RiseAnimation : public engine::Component {
public:
    /// Its own object's unless given.
    engine::Ref<engine::Animator> anim;
    bool overrideAnim = false;
    std::string animLink;

private:
    void OnEnable() override;
};

/// Plays "Rise" when an event asks for it.
class RiseOnAwake : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;

    void OnEnabled();
};

/// Freezes an animation while the hero is locked.
class PauseAnimator : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;

private:
    void OnFrame() override;
};

/// Lets an event show a sprite the way it was drawn. Content calls the hook both `onright` and `onleft`.
class Smenapovorota : public engine::Component {
public:
    engine::Ref<engine::Sprite> mySpriteRenderer;

    void Unflip();
};

}  // namespace game
