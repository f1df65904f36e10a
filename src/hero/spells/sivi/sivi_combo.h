#pragma once

#include "hero/spells/combo_spell.h"

namespace game {

/// Sivi's weapons: a rising cut, a lunge with the pike, and an overhead cut that stuns.
class SiviCombo final : public ComboSpell {
public:
    /// Of the first two blows, and of the third.
    int firstDamage = 5;
    int lastDamage = 5;
    /// Optional: the flash on each enemy struck.
    engine::Template hitEffect;

    void LatePunch1();
    void LatePunch2();
    void LatePunch3();

private:
    void StartBlow(int number) override;
    void LandCut(const std::string& hitSound);
};

}  // namespace game
