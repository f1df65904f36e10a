/*
 * Copies a sprite's colour or alpha to another in every frame, and removes itself once either is
 * missing.
 */
#include "world/effects/alpha_follower.h"

#include "engine/render/sprite.h"

namespace game {
using namespace engine;

DESCRIBE(AlphaToAlpha, FIELDS(parent, current, onlyAlpha));

void AlphaToAlpha::OnCreate() {
    const Ref<GameObject> above = Owner().Parent();
    // Two levels up; an object without a grandparent leaves parent empty, and the first frame then
    // removes the component.
    if (!parent && above && above->Parent()) parent = above->Parent()->Get<Sprite>();
    if (!current) current = Get<Sprite>();
}

void AlphaToAlpha::OnFrame() {
    if (!parent || !current) return RemoveComponent();
    current->color = onlyAlpha ? current->color.WithAlpha(parent->color.a) : parent->color;
}

}  // namespace game
