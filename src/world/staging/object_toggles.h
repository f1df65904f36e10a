#pragma once

#include "engine/core.h"

// Switches with which a level stages a small scene. A trigger works them, or events call their hooks by name; the
// comments list what a hook switches on (+) and off (-). A field that is left empty is passed over.

namespace game {

/// Activates `on` when the hero's body enters, and again `timeToInvoke` seconds later.
class TurnOn : public engine::Component {
public:
    engine::Ref<engine::GameObject> on;
    engine::Ref<engine::GameObject> offf;
    engine::Ref<engine::GameObject> offf2;
    float timeToInvoke = 0;
    /// Entering also offers the skip prompt.
    bool useSkip = false;

    /// -offf2 and its own object, and ends all speech bubbles.
    void CloseBySkip();
    void onn();       ///< +on. Content also calls it `SimpleMethod` and `onhelper`.
    void off();       ///< -on
    void offon();     ///< +offf
    void offing();    ///< -offf
    void ons();       ///< +on -offf
    void ons2();      ///< -offf +on
    void onandof();   ///< +on +offf
    void onandof2();  ///< -on -offf

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Activates `can1`, `can2` and `on`, and deactivates `of`, when the hero touches it.
class Turnoncan : public engine::Component {
public:
    engine::Ref<engine::GameObject> on;
    engine::Ref<engine::GameObject> of;
    engine::Ref<engine::GameObject> can1;
    engine::Ref<engine::GameObject> can2;
    engine::Ref<engine::GameObject> img;

    void ons();      ///< +on
    void onn();      ///< +of
    void Onandof();  ///< +on -of
    void off();      ///< -of -on -can1 +can2 -img
    void onnn();     ///< +can1 +can2
    void offf();     ///< -can1 -can2
    void onmusic();  ///< +can1
    void ofmusic();  ///< -can1
    void offff();    ///< -can2

    /// Activates the hero's object, and removes its own.
    void onCharecter1();
    /// The same, and +of.
    void onCharecter();
    /// Shows the hero.
    void Oncharacter3();
    // These work the level's snapshot keeper.
    void open();
    void close();
    void Destroy() { Owner().Destroy(); }

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Deactivates `predmet`, a prop, when anything touches it.
class Omdialog : public engine::Component {
public:
    engine::Ref<engine::GameObject> on;
    engine::Ref<engine::GameObject> offf;
    engine::Ref<engine::GameObject> on2;
    engine::Ref<engine::GameObject> dialog;
    engine::Ref<engine::GameObject> predmet;

    void ons();     ///< +on -offf, but nothing without `on`
    void on3();     ///< +on2
    void picter();  ///< -offf +dialog, but nothing without `offf`
    /// Takes all of the hero's energy.
    void cutenergy();

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Activates `on` when a projectile touches it.
class onbullet : public engine::Component {
public:
    engine::Ref<engine::GameObject> on;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Lets an event activate `enableObject`. Content calls the hook `SetEnabled`.
class PrevEnabled : public engine::Component {
public:
    engine::Ref<engine::GameObject> enableObject;

    void Reveal();
};

/// Keeps whichever of two objects suits the device.
class Swithersystem : public engine::Component {
public:
    engine::Ref<engine::GameObject> PC;
    engine::Ref<engine::GameObject> Android;

private:
    void OnStart() override;
};

/// Activates `tutorial` in a scene that has an object tagged "Tutorial".
class BackgroundSwitcher : public engine::Component {
public:
    engine::Ref<engine::GameObject> tutorial;

private:
    void OnStart() override;
};

}  // namespace game
