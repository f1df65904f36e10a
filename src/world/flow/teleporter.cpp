#include "world/flow/teleporter.h"

#include "world/hero_contact.h"

namespace game {
using namespace engine;

DESCRIBE(Teleporter, FIELDS(teleportExit, exitEffect));

void Teleporter::OnTriggerEnter(Collider& other) {
    if (!IsActiveHero(other)) return;
    GameObject& hero = other.Owner();
    // Another of his colliders may have sent him in this same step.
    if (hero.Position() == teleportExit->Position()) return;
    hero.SetPosition(teleportExit->Position());
    hero.SetDepth(teleportExit->Depth());
    exitEffect.CreateAt(hero.Position());
}

}  // namespace game
