/*
 * Splits a throw into a pose now and a LateThrow call after throwDelay, in which the derived spell
 * pays and calls Launch.
 */
#include "hero/spells/thrown_spell.h"

#include "enemies/projectiles/targeted_bullet.h"

namespace game {

using namespace engine;

DESCRIBE(ThrownSpell, BASE(TimedSpell), FIELDS(throwDelay, rightPoint, leftPoint), METHODS(LateThrow));

void ThrownSpell::WindUp(float length, Character::CharacterState state, const std::string& animation) {
    Begin(length);
    Pose(state, animation);
    CallAfter("LateThrow", throwDelay);
}

// The facing is only the first heading: a caller may turn the returned projectile again, as
// PikeThrow does for a rising throw.
TargetedBullet& ThrownSpell::Launch(const TemplateOf<TargetedBullet>& projectile) const {
    TargetedBullet& bullet = *projectile.CreateAt(Ahead(rightPoint, leftPoint).Position());
    bullet.parent = owner->Owner();
    bullet.Owner().SetUp(owner->Facing());
    return bullet;
}

}  // namespace game
