/*
 * Gives each object a slot in a shared table and, on retirement, raises that slot's generation so
 * that handles made earlier no longer match.
 */
#include "engine/core/ref.h"

#include <stdexcept>

#include "engine/core/type_info.h"

namespace engine {

Object::Object() {
    if (freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
    slots[slot].object = this;
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // Makes the destructor harmless after an early `Retire`, and keeps slot 0, which empty handles
    // use, off the free list.
    if (slot == kNoSlot) return;
    slots[slot] = {nullptr, slots[slot].generation + 1};
    freeSlots.push_back(slot);
    slot = kNoSlot;
}

void Handle::ThrowMissing(const std::type_info& pointerType) {
    const TypeInfo* type = TypeInfo::Find(pointerType);
    throw std::runtime_error("missing " + (type ? type->name : std::string("object")));
}

}  // namespace engine
