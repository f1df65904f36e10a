/*
 * Takes a component through its life: created once, switched between running and not running, and
 * torn down once. The state flags are set before the step that they stand for, so a step that
 * throws or calls back in here does not run twice. Delayed calls, routines and removal are handed
 * to the World.
 */
#include "engine/core/component.h"

#include "engine/core/describe.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/values.h"
#include "engine/core/world.h"

namespace engine {

DESCRIBE(Component, PROPERTY(enabled, IsEnabled, SetEnabled), METHODS(SetEnabled));

Vec2 Component::Position() const {
    return owner->Position();
}

void Component::SetPosition(Vec2 position) {
    owner->SetPosition(position);
}

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshRunning();
}

void Component::RemoveComponent(float delay) {
    World::Current().Doom(*this, delay);
}

void Component::CallAfter(std::string_view method, float seconds) {
    if (const Method* found = description->FindMethod(method)) {
        World::Current().scheduler.CallAfter(*this, *found, seconds);
    } else {
        Log::Error("{} has no described method '{}' to call later", description->name, method);
    }
}

void Component::CancelCalls(std::string_view method) {
    World::Current().scheduler.CancelCalls(*this, method);
}

bool Component::HasPendingCall(std::string_view method) const {
    return World::Current().scheduler.HasPendingCall(*this, method);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner->IsActive() || tornDown) {
        Log::Warning("{} cannot start a routine while '{}' is inactive", description->name, owner->Path());
        return {};
    }
    // Set before the start, which already runs the routine up to its first wait: if that part
    // stops the routines or tears the component down, StopRoutines must not skip the scheduler.
    hasRoutines = true;
    return World::Current().scheduler.Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (std::exchange(hasRoutines, false)) World::Current().scheduler.StopRoutines(*this);
}

void Component::VisitCreatable(ValueVisitor& visitor) {
    WalkSettings(*description, static_cast<Object*>(this), visitor);
}

void Component::Guarded(FunctionRef<void()> code) const {
    try {
        code();
    } catch (const std::exception& error) {
        Log::Error("{} on '{}': {}", description->name, owner->Path(), error.what());
    }
}

void Component::Call(const Method& method) {
    Guarded([&] { method.call(this, {}, owner); });
}

void Component::CreateIfDue() {
    // Whether the component is enabled is not asked, so a disabled one is created too.
    if (created || tornDown || !owner->IsActive()) return;
    created = true;
    Guarded([this] { OnCreate(); });
}

void Component::RefreshRunning() {
    // The single rule for running. Callers change one of its parts and then call this, which does
    // nothing if the outcome is the same.
    const bool shouldRun = enabled && created && !tornDown && owner->IsActive();
    if (running == shouldRun) return;
    // Set first, so that an OnEnable that disables its own component gets OnDisable at once
    // instead of a second OnEnable.
    running = shouldRun;
    if (running && !started) World::Current().awaitingStart.push_back(this);
    Guarded([this] { running ? OnEnable() : OnDisable(); });
}

void Component::ReceiveContact(Contact contact, Collider& other) {
    // The base versions of the steps set these bits: TriggerExit has the value 2 and so the bit 4.
    // An override that also calls its base step is therefore not told of that kind again.
    if (!created || tornDown || (ignoredContacts & BitOf(contact))) return;
    Guarded([&] {
        switch (contact) {
            case Contact::TriggerEnter: return OnTriggerEnter(other);
            case Contact::TriggerStay: return OnTriggerStay(other);
            case Contact::TriggerExit: return OnTriggerExit(other);
            case Contact::CollisionEnter: return OnCollisionEnter(other);
            case Contact::CollisionStay: return OnCollisionStay(other);
            case Contact::CollisionExit: return OnCollisionExit(other);
        }
    });
}

void Component::TearDown() {
    if (std::exchange(tornDown, true)) return;
    // With `tornDown` set this can only switch off, so a running component gets its disable step
    // before its destroy step.
    RefreshRunning();
    if (created) Guarded([this] { OnDestroy(); });
    // Last, to catch what the two steps above left. StartRoutine refuses new ones from the moment
    // `tornDown` is set.
    StopRoutines();
}

}  // namespace engine
