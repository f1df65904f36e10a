/*
 * Each component here waits for one engine callback or call and then removes an object or a
 * component, its own or one held in a reference that may be empty.
 */
#include "world/lifetime/removers.h"

#include "world/hero_contact.h"

namespace game {
using namespace engine;

DESCRIBE(ondestroytime, FIELDS(time));

void ondestroytime::OnStart() {
    Owner().Destroy(time);
}

DESCRIBE(Ondestroytime2, FIELDS(time));

void Ondestroytime2::OnTriggerEnter(Collider& other) {
    if (HeroOf(other)) Owner().Destroy(time);
}

DESCRIBE(Ondestroytimeobject, FIELDS(Objects));

void Ondestroytimeobject::OnTriggerEnter(Collider& /*other*/) {
    if (Objects) Objects->Destroy();
}

DESCRIBE(DestroyObject, FIELDS(destro));

void DestroyObject::OnTriggerEnter(Collider& /*other*/) {
    if (destro) destro->Destroy();
}

DESCRIBE(DestroyHandler, METHODS(DestroyMe));

void DestroyHandler::DestroyMe() {
    Owner().Destroy();
}

DESCRIBE(DestroyIfNotExist, FIELDS(target, component));

void DestroyIfNotExist::OnPhysicsStep() {
    // A target that was never set counts as gone too, so the removal then comes on the first
    // physics step.
    if (target) return;
    if (component) component->RemoveComponent();
    RemoveComponent();
}

}  // namespace game
