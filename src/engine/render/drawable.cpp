/*
 * Composes the owner's transform with the one already set, so points pass through the object first
 * and then to the screen.
 */
#include "engine/render/drawable.h"

#include "engine/core/describe.h"
#include "engine/core/game_object.h"
#include "engine/render/painter.h"

namespace engine {

DESCRIBE(Drawable, FIELDS(order, color), ORDER(-100));

void Drawable::EnterObjectSpace(Painter& painter) const {
    painter.SetTransform(painter.Transform() * Owner().DrawnTransform());
}

}  // namespace engine
