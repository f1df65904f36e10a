/*
 * Holds objects to fixed values on chosen axes, or to an offset from the hero.
 */
#include "world/scenery/pinning.h"

#include "hero/character.h"

namespace game {
using namespace engine;

DESCRIBE(AxisPin, FIELDS(prolongedAction, freezeX, freezeY, freezeZ));
DESCRIBE(FreezePosition, BASE(AxisPin), FIELDS(position));
DESCRIBE(FreezeRotation, BASE(AxisPin), FIELDS(rotation));

AxisValues AxisPin::Chosen(const Triple& values) const {
    // An empty value marks an axis that was not chosen, which keeps it apart from a chosen value
    // of 0.
    const auto when = [](bool isChosen, float value) { return isChosen ? std::optional(value) : std::nullopt; };
    return {when(freezeX, values[0]), when(freezeY, values[1]), when(freezeZ, values[2])};
}

void AxisPin::OnPhysicsStep() {
    // OnStart has already pinned once, so without prolongedAction there is nothing more to do.
    if (!prolongedAction) return RemoveComponent();
    Pin();
}

DESCRIBE(FreezeOffset, FIELDS(position));

void FreezeOffset::OnFrame() {
    const Ref<Character> hero = Character::activeCharacter;
    // With Facing().x at -1, an offset of (2, 1) becomes (-2, 1).
    if (hero) SetPosition(hero->Position() + Vec2(position.x * hero->Facing().x, position.y));
}

DESCRIBE(FreezeScale);
DESCRIBE(GroundCheck);
DESCRIBE(GroundTrigger);
DESCRIBE(AnimaPoint);
DESCRIBE(AnimaRestart);
DESCRIBE(ControllerAnimation);
DESCRIBE(LightMarker);

}  // namespace game
