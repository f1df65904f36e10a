#include "enemies/projectiles/targeted_bullet.h"
#include "hero/spells/thrown_spell.h"

namespace game {

using namespace engine;
using enum Character::CharacterState;

/// A plain throw of the pike, on the ground or in the air. It flies from the spell's object through the throw point,
/// so a point that lies higher gives a rising throw.
class PikeThrow final : public ThrownSpell {
public:
    float attackTime = 1;
    TemplateOf<TargetedBullet> pikePref;

    void TriggerOn() override {
        if (CanCast(energyUsage)) WindUp(attackTime, SpellID7, "Spirow brosok");
    }

    void LateThrow() override {
        if (DropUnlessPosed(SpellID7)) return;
        Log::Info("Throw");
        owner->CutEnergy(energyUsage);
        GameObject& pike = Launch(pikePref).Owner();
        pike.SetUp(pike.Position() - Position());
    }
};

DESCRIBE(PikeThrow, BASE(ThrownSpell), FIELDS(attackTime, pikePref));

}  // namespace game
