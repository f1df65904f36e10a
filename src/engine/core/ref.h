#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

/// Anything that a `Ref` can point at.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

protected:
    /// Empties every reference to this, ahead of its deletion.
    void Retire();

private:
    friend class Handle;

    /// A slot is reused under a new generation, which is how old handles to it come to read as empty.
    /// Packed into twelve bytes rather than sixteen: a crowd's handles are followed many times a frame, and the table
    /// is among the largest things that a frame reads.
#pragma pack(push, 4)
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };
#pragma pack(pop)
    static_assert(sizeof(Slot) == 12);

    static constexpr std::uint32_t kNoSlot = 0;
    static inline std::vector<Slot> slots{Slot{nullptr, 0}};
    static inline std::vector<std::uint32_t> freeSlots;

    std::uint32_t slot = kNoSlot;
};

/// The untyped part of a `Ref`.
class Handle {
public:
    constexpr Handle() = default;
    explicit Handle(const Object* object)
        : slot(object ? object->slot : Object::kNoSlot), generation(Object::slots[slot].generation) {}

    Object* Target() const {
        const Object::Slot& entry = Object::slots[slot];
        return entry.generation == generation ? entry.object : nullptr;
    }

    explicit operator bool() const { return Target() != nullptr; }
    bool operator==(const Handle& other) const { return Target() == other.Target(); }
    bool operator==(const Object* other) const { return Target() == other; }

protected:
    [[noreturn]] static void ThrowMissing(const std::type_info& pointerType);

private:
    std::uint32_t slot = Object::kNoSlot;
    std::uint32_t generation = 0;
};

/// A weak reference: it reads as empty once its target is destroyed.
///
/// Test it wherever empty is a normal state. Following an empty one throws; the engine logs that as an error and
/// goes on with the next component, so a link that content must supply needs no test.
template <class T>
class Ref : public Handle {
public:
    using Pointee = T;

    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* object) : Handle(object) {}
    Ref(T& object) : Handle(&object) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Handle(other) {}

    /// The target or null, good until the end of the frame.
    T* Get() const { return static_cast<T*>(Target()); }

    T* operator->() const {
        if (T* target = Get()) return target;
        ThrowMissing(typeid(T*));
    }

    T& operator*() const { return *operator->(); }

    /// The same target as a subtype; empty when it is none.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Target());
    }
};

/// Drops the entries of a list whose targets are gone.
template <class T>
void RemoveDestroyed(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& entry) { return !entry; });
}

}  // namespace engine
