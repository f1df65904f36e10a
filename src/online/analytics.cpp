/*
 * Keeps a single GAInstance and lets markers report the hero's contact through SendEvent, which
 * has an empty body.
 */
#include "online/analytics.h"

#include "world/hero_contact.h"

namespace game {
using namespace engine;

void GAInstance::OnCreate() {
    // A duplicate takes its whole object with it.
    if (instance) return Owner().Destroy();
    instance = this;
}

void TrigerCheck::OnTriggerEnter(Collider& other) {
    if (!IsHeroBody(other)) return;
    GAInstance::SendEvent("Debug", "Collider", fmt::format("Trigger{}", ID), 1);
    Owner().Destroy();
}

DESCRIBE(GAInstance, FIELDS(_google), STATE(google), STATICS(instance));
DESCRIBE(TrigerCheck, FIELDS(ID));

}  // namespace game
