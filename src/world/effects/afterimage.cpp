/*
 * Drops a copy of a sprite's current look at regular intervals in physics time, with the same
 * angle and scale, while the effect is switched on.
 */
#include "world/effects/afterimage.h"

#include "engine/render/sprite.h"

namespace game {
using namespace engine;

DESCRIBE(DopplerEffect, FIELDS(dopplerEffectPreff, targetGraphics, useEffect, effectDelay));

void DopplerEffect::OnPhysicsStep() {
    if (!useEffect) return;
    _effectDelay -= Time::Delta();
    if (_effectDelay > 0) return;
    // The wait starts at 0, so the first image appears in the first step after switching on.
    _effectDelay = effectDelay;

    const GameObject& source = targetGraphics->Owner();
    const Ref<Sprite> image = dopplerEffectPreff.Create({.position = Position(), .angle = source.Angle()});
    image->CopyLook(*targetGraphics);
    image->Owner().SetLocalScale(source.LocalScale());
}

}  // namespace game
