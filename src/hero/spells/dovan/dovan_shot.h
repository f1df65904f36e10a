#pragma once

#include "hero/spells/thrown_spell.h"

namespace game {

/// Dovan's shot. It needs him to keep still, but not to hold the control.
class DovanShot final : public ThrownSpell {
public:
    float attackTime = 1;
    engine::TemplateOf<TargetedBullet> shotPref;

    void TriggerOn() override;
    void TriggerOff() override;
    void BreakAll() override;
    void LateThrow() override;

private:
    void OnPhysicsStep() override;

    /// The countdown of a short rest after a throw or a cast.
    float exitDelay = 0;
};

}  // namespace game
