/*
 * Switches objects and colliders after a delay. Most of these components book a method by its name
 * when they start or are enabled. TimedSwitch does the booking for its derived types, which only
 * override SimpleMethod. LateAwakeObjects counts its own delay instead, because it has to act
 * repeatedly.
 */
#include "world/lifetime/timed_switches.h"

#include "engine/physics/collider.h"
#include "world/switching.h"

namespace game {
using namespace engine;
namespace {

constexpr float kColliderOffDelay = 1.5f;

}  // namespace

DESCRIBE(HideAfterTime, FIELDS(time), METHODS(Hide));

void HideAfterTime::OnEnable() {
    // Drops a call left from an earlier activation, which could otherwise hide the object before
    // the full time has passed since this one.
    CancelCalls();
    CallAfter("Hide", time);
}

void HideAfterTime::Hide() {
    Owner().SetActive(false);
}

DESCRIBE(DetachByTime, FIELDS(time, timeToDestroy, objects), METHODS(DetachAll));

void DetachByTime::OnStart() {
    CallAfter("DetachAll", time);
}

void DetachByTime::DetachAll() {
    SetAllActive(objects, true);
    // The children are let go before the destruction is booked, so they do not go with their
    // parent.
    Owner().DetachChildren();
    Owner().Destroy(timeToDestroy);
}

DESCRIBE(LateAwakeObjects, FIELDS(objects, time));

void LateAwakeObjects::OnCreate() {
    delay = time;
}

void LateAwakeObjects::OnFrame() {
    delay -= Time::Delta();
    // Must come before front(), which needs a filled list. The component leaves in the frame after
    // the last object woke.
    if (objects.empty()) return RemoveComponent();
    if (delay > 0) return;
    Activate(objects.front());
    objects.erase(objects.begin());
    delay = time;
}

DESCRIBE(TimedSwitch, FIELDS(timeToInvoke), METHODS(SimpleMethod));

void TimedSwitch::OnStart() {
    CallAfter("SimpleMethod", timeToInvoke);
}

DESCRIBE(ontime, BASE(TimedSwitch), FIELDS(on));

void ontime::SimpleMethod() {
    Activate(on);
}

DESCRIBE(offtime, BASE(TimedSwitch), FIELDS(of));

void offtime::SimpleMethod() {
    Deactivate(of);
}

DESCRIBE(Ontimecollider, BASE(TimedSwitch), FIELDS(on, on2));

void Ontimecollider::SimpleMethod() {
    if (on) on->SetEnabled(true);
    if (on2) on2->SetEnabled(true);
}

DESCRIBE(offcolider, FIELDS(objects), METHODS(FOffcollider));

void offcolider::OnStart() {
    CallAfter("FOffcollider", kColliderOffDelay);
}

void offcolider::FOffcollider() {
    if (!objects) return;
    if (const auto circle = objects->Get<CircleCollider>()) circle->SetEnabled(false);
}

}  // namespace game
