#pragma once

#include <deque>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/internal/collider_index.h"

namespace engine::physics {

/// Remembers who touches whom, and turns each step's pairs into enter, stay and exit calls.
/// Both sides always hear of an enter before either hears of its exit, whatever the handlers do.
class ContactBook {
public:
    enum class Kind { Trigger, Collision };

    explicit ContactBook(ColliderIndex& index) : index(index) {}

    /// Sorted.
    const std::vector<Pair>& Touching(Kind kind) const { return kind == Kind::Trigger ? triggers : collisions; }

    /// Takes the sorted pairs that touch now. Exits go first, so that whoever keeps a flag such as "on the ground"
    /// ends the step with it set as long as one contact lasts.
    void Report(Kind kind, const std::vector<Pair>& pairs);

    /// Takes a collider out of the index, with an exit for each of its contacts.
    void Withdraw(Presence& presence);

private:
    struct Notice {
        Contact contact;
        Collider& first;
        Collider& second;
    };

    /// Tells a collider's object, and the object of its body if that is another.
    static void Tell(Collider& own, Contact contact, Collider& other);

    std::vector<Pair>& Book(Kind kind) { return kind == Kind::Trigger ? triggers : collisions; }
    void Post(Contact contact, Pair pair);
    void DeliverAll();

    ColliderIndex& index;
    std::vector<Pair> triggers;
    std::vector<Pair> collisions;
    std::deque<Notice> notices;  ///< Delivered before control returns to the world, so nothing in it can have died.
    bool isDelivering = false;
};

}  // namespace engine::physics
