#pragma once

#include "hero/spells/thrown_spell.h"

namespace game {

/// Dovan's ultimate: he opens a void in front of him, and hurls it.
class DovanVoid final : public ThrownSpell {
public:
    float attackTime = 1;
    engine::TemplateOf<TargetedBullet> voidPref;
    /// The void as it opens, and where it does so on either side.
    engine::Ref<engine::GameObject> voidObject;
    engine::Ref<engine::GameObject> voidOffsetRight;
    engine::Ref<engine::GameObject> voidOffsetLeft;

    void TriggerOn() override;
    void LateShow();
    void LateThrow() override;

private:
    void OnEnded() override;
};

}  // namespace game
