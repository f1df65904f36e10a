#pragma once

#include "hero/spells/thrown_spell.h"

namespace game {

/// Dovan's shot. It needs him to keep still, but not to hold the control.
class DovanShot final : public ThrownSpell {
public:
    float attackTime = 1;
    /// The rest after a throw or a cast.
    float exitTime = 0.2f;
    engine::TemplateOf<TargetedBullet> shotPref;

    void TriggerOn() override;
    void TriggerOff() override;
    void BreakAll() override;
    void LateThrow() override;

private:
    void OnPhysicsStep() override;

    float exitDelay = 0;
};

}  // namespace game
