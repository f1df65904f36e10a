#include "hero/spells/shield_spell.h"

namespace game {

using namespace engine;

/// Dovan's warding seal, which he can raise in the air too.
class DovanShield final : public BurningShield {
public:
    void TriggerOn() override {
        if (!CanCast(energyUsage)) return;
        Raise();
        Log::Info("Shield");
        PoseGuard();
    }

private:
    void PoseGuard() const override { Pose(GuardState(), owner->grounded() ? "Guard Earch" : "Guard Air"); }
};

DESCRIBE(DovanShield, BASE(BurningShield));

}  // namespace game
