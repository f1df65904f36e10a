/*
 * Draws random values for props as they are created or started. Each component with a range passes
 * its two ends to Draw, which fills in only the chosen axes, and then applies the result to its
 * object. The sprite picker works alone.
 */
#include "world/scenery/variation.h"

#include "engine/render/sprite.h"

namespace game {
using namespace engine;

DESCRIBE(RandomAxes, FIELDS(randomX, randomY, randomZ));

AxisValues RandomAxes::Draw(const Triple& from, const Triple& to) const {
    const std::array isChosen{randomX, randomY, randomZ};
    AxisValues drawn;
    for (std::size_t axis = 0; axis < drawn.size(); ++axis) {
        if (isChosen[axis]) drawn[axis] = Random::Range(from[axis], to[axis]);
    }
    return drawn;
}

DESCRIBE(RandomPosition, BASE(RandomAxes), FIELDS(fromPosition, ToPosition));

void RandomPosition::OnStart() {
    SetPositionAxes(Owner(), Draw(fromPosition, ToPosition));
}

DESCRIBE(RandomRotation, BASE(RandomAxes), FIELDS(fromRotation, ToRotation));

void RandomRotation::OnStart() {
    SetRotationAxes(Owner(), Draw(fromRotation, ToRotation));
}

DESCRIBE(RandomScale, BASE(RandomAxes), FIELDS(fromScale, ToScale));

void RandomScale::OnStart() {
    const AxisValues drawn = Draw(fromScale, ToScale);
    const Vec2 scale = Owner().LocalScale();
    // An axis without a drawn value keeps its present scale, and a value drawn for z is not used.
    Owner().SetLocalScale({drawn[0].value_or(scale.x), drawn[1].value_or(scale.y)});
}

DESCRIBE(RandomSprite, FIELDS(spriteRenderer, sprites));

void RandomSprite::OnCreate() {
    // The upper end is exclusive for integers: three pictures give Range(0, 2), so index 0 or 1,
    // and a single one gives Range(0, 0), which is 0.
    if (!sprites.empty()) spriteRenderer->picture = sprites[Random::Range(0, static_cast<int>(sprites.size()) - 1)];
}

}  // namespace game
