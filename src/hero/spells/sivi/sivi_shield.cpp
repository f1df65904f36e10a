#include "hero/spells/shield_spell.h"

namespace game {

/// Sivi's shield of light. It hurts nobody and shows no cooldown, and she can raise it in the air too.
class SiviShield final : public ShieldSpell {
public:
    void TriggerOn() override {
        if (!CanCast(energyUsage)) return;
        Raise();
        Guard();
    }

    void RefreshSpell() override {
        if (triggered) Guard();
        ShieldSpell::RefreshSpell();
    }

private:
    void OnFrame() override {
        if (!triggered) return;
        StunThoseWhoFearIt();
        Guard();
    }

    void Sustain() override { ShowCooldown(false); }

    void Guard() const {
        Place();
        Pose(GuardState(), owner->grounded() ? "Guard Earch" : "Guard air");
    }
};

DESCRIBE(SiviShield, BASE(ShieldSpell));

}  // namespace game
