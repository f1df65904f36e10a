/*
 * Switches animators and level parts on and off by their distance to the hero, measured again on
 * physics steps, so they come back when he does.
 */
#include "world/scenery/culling.h"

#include "engine/animation/animator.h"
#include "world/hero_contact.h"

namespace game {
using namespace engine;

DESCRIBE(CharXAnim, FIELDS(anim, DISTANCE));

void CharXAnim::OnPhysicsStep() {
    if (!anim) anim = Get<Animator>();
    const bool isNear = DistanceToHero(*this) < DISTANCE;
    anim->speed = isNear ? 1 : 0;
    anim->SetEnabled(isNear);
}

DESCRIBE(ChunkBuilder, FIELDS(distance, container));

void ChunkBuilder::OnPhysicsStep() {
    // The starting delay drains only on steps that pass this check, so it can outlast its 1
    // second.
    if (!Character::activeCharacter || Time::FrameCount() % 2 == 0) return;
    if (delay > 0) {
        delay -= Time::Delta();
    } else if (container) {
        container->SetActive(DistanceToHero(*this) <= distance);
    }
}

}  // namespace game
