#pragma once

#include <string>

#include "engine/core.h"

namespace game {

class LookBack;

/// Something that sends the camera to show the player a place that matters.
class PlacePointer : public engine::Component {
public:
    bool useHandlyCamera = true;
    engine::Ref<engine::GameObject> targetForCamera;
    /// Of the flight, and the seconds that it rests on the target.
    float speed = 6;
    float pause = 2;

    engine::Ref<LookBack> handlyCamera;

protected:
    /// Does nothing while its last flight is under way.
    void ShowTarget();
};

class Key : public PlacePointer {
public:
    std::string key_id;

private:
    void OnTriggerEnter(engine::Collider& other) override;

    /// It lasts to the end of the frame, in which the hero's other colliders may touch it too.
    bool isTaken = false;
};

/// A door. Its animation's state "Open" does the opening, and nothing closes it again.
class DoorSystem : public PlacePointer {
public:
    std::string key_id;
    /// Otherwise only a lever opens it.
    bool needKey = false;

    /// The hero has met it.
    bool isFound = false;
    bool isOpen = false;

    DoorSystem() { speed = kFlightSpeed; }

    void OpenDoor();

private:
    static constexpr float kFlightSpeed = 15;

    void OnTriggerEnter(engine::Collider& other) override;
};

/// A lever that opens its door `timeToOpen` seconds after the hero's first touch.
class HandleTrigger : public PlacePointer {
public:
    engine::Ref<DoorSystem> targetDoor;
    float timeToOpen = 0;

    bool isTriggered = false;

    void OpenDoor();

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Lets an event play the state "Open" on its object.
class openquest : public engine::Component {
public:
    void Opendor();
};

/// A picture that turns all the time, and can be opened in the same way.
class dvegeneeimage : public openquest {
public:
    /// Degrees a second, counter-clockwise.
    float Speed = 0;

private:
    void OnFrame() override;
};

}  // namespace game
