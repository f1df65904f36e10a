#pragma once

#include "enemies/enemy.h"
#include "enemies/main_attack.h"

namespace game {

/// A Hesta that fights with the family's combo: three hits, of which the last may stun when all have landed.
class ComboHesta : public Enemy, public MainAttack {
public:
    /// The hits of this combo that have landed.
    int punchScore = 0;

    /// Starts the combo.
    void TriggerSpellID1();
    void LateDamage_Stage1() { ComboHit(Stage::Opening); }
    void LateDamage_Stage2() { ComboHit(Stage::Opening); }
    void LateDamage_Stage3() { ComboHit(Stage::Finisher); }

protected:
    enum class Stage { Opening, Finisher };

    virtual void ShowCombo() = 0;
    virtual void ComboHit(Stage stage) = 0;

    /// Stuns the hero if this hit is the last of three that all landed.
    void StunAfterFullCombo(Stage stage, float seconds) const;
    /// Walks on, and jumps at a wall within `reach` for as long as it is there.
    void March(float reach);
};

/// The plainest Hesta: it marches up to the hero and boxes.
class EnemyHesta : public ComboHesta {
private:
    void Decide() override;
    void ShowCombo() override;
    void ComboHit(Stage stage) override;
};

}  // namespace game
