/*
 * Draws a light as one additive quad of the shared glow texture, with alpha halved so that
 * intensity 2 reaches full strength.
 */
#include "engine/render/light.h"

#include "engine/core/describe.h"
#include "engine/render/painter.h"

namespace engine {

DESCRIBE(Light, BASE(Drawable), FIELDS(range, intensity));

void Light::Draw(Painter& painter) {
    EnterObjectSpace(painter);
    painter.DrawQuad(painter.Glow(), {{-range, -range}, {range, range}}, Painter::kWholeTexture,
                     color.WithAlpha(color.a * intensity / 2), Blend::Additive);
}

}  // namespace engine
