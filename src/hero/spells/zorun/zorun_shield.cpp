#include "hero/spells/shield_spell.h"

namespace game {

/// Zorun's wheel of fire, which he can raise only on the ground.
class ZorunShield final : public BurningShield {
public:
    void TriggerOn() override {
        if (!CanCast(energyUsage) || !owner->grounded()) return;
        Raise();
        Play("ShieldActive");
        PoseGuard();
    }

private:
    void PoseGuard() const override {
        const std::string animation = owner->grounded() ? "Guard Earth" : "Guard air";
        owner->SetState(GuardState());
        if (!owner->IsAnimation(animation)) owner->SetAnimation(animation);
    }
};

DESCRIBE(ZorunShield, BASE(BurningShield));

}  // namespace game
