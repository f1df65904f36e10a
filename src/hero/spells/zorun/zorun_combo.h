#pragma once

#include "hero/spells/combo_spell.h"

namespace game {

/// Zorun's fists: a straight, a lunge, and an uppercut that stuns.
class ZorunCombo final : public ComboSpell {
public:
    /// Of the first two blows, and of the third.
    int firstDamage = 5;
    int lastDamage = 5;
    /// The flash of a hit, and where each blow shows it.
    engine::Template effectPoint;
    engine::Ref<engine::GameObject> rightPoint01;
    engine::Ref<engine::GameObject> rightPoint02;
    engine::Ref<engine::GameObject> rightPoint03;
    engine::Ref<engine::GameObject> leftPoint01;
    engine::Ref<engine::GameObject> leftPoint02;
    engine::Ref<engine::GameObject> leftPoint03;

    void LatePunch1();
    void LatePunch2();
    void LatePunch3();

private:
    void StartBlow(int number) override;
    void ComboPunch1();
    void ComboPunch2();
    void ComboPunch3();

    Victims ReachWithFists();
    void LandPunch(const engine::GameObject& flashAt);
    void PushEffect(const engine::GameObject& pos) const;
};

}  // namespace game
