#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/function_ref.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Collider;
class GameObject;
struct Method;
struct TypeInfo;
class ValueVisitor;

enum class Contact { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

/// One piece of an object's behaviour. Derive from it, override the steps you need, and `DESCRIBE` the type.
class Component : public Object {
public:
    GameObject& Owner() const { return *owner; }
    const TypeInfo& Description() const { return *description; }

    /// Shorthands for the owner's.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    template <class T>
    Ref<T> Get() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an active object.
    bool IsRunning() const { return running; }
    /// The same as `Owner().IsActive()`, but a search through many components need not visit their objects.
    bool IsOnActiveObject() const { return onActiveObject; }

    /// Removes this component alone, at the end of the frame in which the delay ends.
    void RemoveComponent(float delay = 0);

    /// Calls a described method later. Calls stack, never run inline, and fire even while the component is disabled.
    void CallAfter(std::string_view method, float seconds);
    /// Cancels the pending calls of one method, or all of them.
    void CancelCalls(std::string_view method = {});
    bool HasPendingCall(std::string_view method = {}) const;

    /// Runs a routine at once up to its first wait. It stops when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    /// Runs code on this component's behalf: an exception is logged under its name and goes no further.
    void Guarded(FunctionRef<void()> code) const;
    /// Calls a described method without arguments, guarded.
    void Call(const Method& method);
    /// Throws when the fields that content gave make no sense together. The loader adds file and line.
    virtual void Validate() const {}
    /// Hands the visitor what this component may make in the scene that is loading, which warms it: by default all
    /// that its settings refer to. One that knows it makes less spares memory the pictures that the scene cannot show.
    virtual void VisitCreatable(ValueVisitor& visitor);

private:
    friend class GameObject;
    friend class World;

    /// Once, when the object is first active, even if this component is disabled.
    virtual void OnCreate() {}
    /// Each time it starts running, after every component that woke with it was created.
    virtual void OnEnable() {}
    /// Once, before its first frame or physics step.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if it was created.
    virtual void OnDestroy() {}

    // A component that does not override a step is asked once, and then taken off that step's list.
    virtual void OnPhysicsStep() { unusedSteps |= kPhysicsStep; }
    virtual void OnFrame() { unusedSteps |= kFrame; }
    virtual void OnLateFrame() { unusedSteps |= kLateFrame; }

    // Contacts reach disabled components too. A crowd brings many of them in each step, so a component that does not
    // handle one kind is told of it once, and then no more.
    virtual void OnTriggerEnter(Collider& /*other*/) { Ignore(Contact::TriggerEnter); }
    virtual void OnTriggerStay(Collider& /*other*/) { Ignore(Contact::TriggerStay); }
    virtual void OnTriggerExit(Collider& /*other*/) { Ignore(Contact::TriggerExit); }
    virtual void OnCollisionEnter(Collider& /*other*/) { Ignore(Contact::CollisionEnter); }
    virtual void OnCollisionStay(Collider& /*other*/) { Ignore(Contact::CollisionStay); }
    virtual void OnCollisionExit(Collider& /*other*/) { Ignore(Contact::CollisionExit); }

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // For components that mirror their object somewhere else. They should only take note here, and act later.
    /// The world pose changed. Not repeated until that pose has been read again.
    virtual void OnMoved() { ignoresMoves = true; }
    /// The object or one of its ancestors has a new parent or a new place among its siblings.
    virtual void OnReparented() {}
    virtual void OnLayerChanged() {}

    void CreateIfDue();
    /// Runs the enable or the disable step if one is due.
    void RefreshRunning();
    void ReceiveContact(Contact contact, Collider& other);
    static std::uint8_t BitOf(Contact contact) {
        return static_cast<std::uint8_t>(1U << static_cast<unsigned>(contact));
    }
    void Ignore(Contact contact) { ignoredContacts |= BitOf(contact); }
    void TearDown();

    enum Step : std::uint8_t { kPhysicsStep = 1, kFrame = 2, kLateFrame = 4 };

    // The flags come first, where they fill the gap after the base's slot number, so that a component's own fields
    // start early enough for the first of them to share its first cache line.
    std::uint8_t unusedSteps = 0;
    std::uint8_t ignoredContacts = 0;  ///< One bit for each kind of contact that it does not handle.
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool onActiveObject = false;  ///< Kept equal to the owner's `IsActive()` by the owner.
    bool ignoresMoves = false;
    bool started = false;
    bool tornDown = false;
    bool hasRoutines = false;
    GameObject* owner = nullptr;
    const TypeInfo* description = nullptr;
};

}  // namespace engine
