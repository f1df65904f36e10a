#pragma once

#include "hero/spells/combo_spell.h"

namespace game {

/// Dovan's brawling: a kick that throws enemies into the air, and two punches that may be critical.
class DovanPunch final : public ComboSpell {
public:
    int fireDamage = 5;
    /// The delays of the three hits.
    float combo01Time = 0.3f;
    float combo02Time = 0.15f;
    float combo03Time = 0.15f;
    /// A kick throws no more often than this; in between it only stuns.
    float punchThrowTime = 2;
    float punchForce = 8;
    /// Where each of the punches shows a critical hit.
    engine::Ref<engine::GameObject> rightPoint01;
    engine::Ref<engine::GameObject> rightPoint02;
    engine::Ref<engine::GameObject> leftPoint01;
    engine::Ref<engine::GameObject> leftPoint02;

    void LatePunch0();
    void LatePunch1();
    void LatePunch2();

private:
    void OnPhysicsStep() override;
    void StartBlow(int number) override;
    void ComboPunch0();
    void ComboPunch1();
    void ComboPunch2();

    Victims Strike(int damage);
    void LandPunch(const engine::GameObject& critAt);

    float punchThrowDelay = 0;
};

}  // namespace game
