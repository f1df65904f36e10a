#include "world/effects/afterimage.h"

#include "engine/render/sprite.h"

namespace game {
using namespace engine;

DESCRIBE(DopplerEffect, FIELDS(dopplerEffectPreff, targetGraphics, useEffect, effectDelay));

void DopplerEffect::OnPhysicsStep() {
    if (!useEffect) return;
    untilNext -= Time::Delta();
    if (untilNext > 0) return;
    untilNext = effectDelay;

    const GameObject& source = targetGraphics->Owner();
    const Ref<Sprite> image = dopplerEffectPreff.Create({.position = Position(), .angle = source.Angle()});
    image->CopyLook(*targetGraphics);
    image->Owner().SetLocalScale(source.LocalScale());
}

}  // namespace game
