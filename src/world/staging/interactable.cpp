/*
 * Filters the colliders that enter and leave a zone by their object's tag, then either runs the
 * zone's reactions or records the zone in the shared inUse. EventZone counts the accepted
 * colliders, so that a visitor with several does not repeat its events.
 */
#include "world/staging/interactable.h"

#include "enemies/conditions.h"
#include "engine/physics/collider.h"

namespace game {
using namespace engine;

DESCRIBE_ENUM(Interactable::ReactionType, ENTER, TRIGGER);
DESCRIBE_ENUM(Interactable::ReactionLayer, PLAYER, ENEMY, ALL);
DESCRIBE(Interactable, FIELDS(type, layer), STATICS(inUse));

void Interactable::OnTriggerEnter(Collider& other) {
    if (!Qualifies(other)) return;
    if (type == ReactionType::ENTER) return OnReactionEnter();
    inUse = this;
}

void Interactable::OnTriggerExit(Collider& other) {
    if (!Qualifies(other)) return;
    if (type == ReactionType::ENTER) return OnReactionExit();
    inUse = nullptr;
}

bool Interactable::Qualifies(const Collider& other) const {
    if (layer == ReactionLayer::ALL) return true;
    return other.Owner().tag == (layer == ReactionLayer::PLAYER ? kHeroTag : kMonsterTag);
}

DESCRIBE(EventZone, BASE(Interactable), FIELDS(onEnter, onExit));

void EventZone::OnReactionEnter() {
    if (++collidersInside == 1) onEnter.Invoke();
}

void EventZone::OnReactionExit() {
    // Two colliders take the count to 2, and onExit waits until both have left. The first test
    // keeps an unmatched exit from making the count -1, after which the next entry would reach
    // only 0 and not run onEnter.
    if (collidersInside > 0 && --collidersInside == 0) onExit.Invoke();
}

}  // namespace game
