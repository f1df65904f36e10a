#pragma once

#include <vector>

#include "bosses/digit_row.h"

namespace game {

class BossBrisel;

/// Shows over the hero how strong Brisel's aura has grown, in that aura's colour.
class BriselNumbers : public DigitRow {
public:
    static inline engine::Ref<BriselNumbers> briselNumbers;

    /// All that shows. It is hidden during the storm, which has no number.
    engine::Ref<engine::GameObject> numbersList;
    std::vector<engine::Color> auraColors;

    /// There is one.
    static bool IsEnabled() { return static_cast<bool>(briselNumbers); }
    static int auraID();
    void UpdateNumbers();

private:
    void OnCreate() override { briselNumbers = this; }
    void OnStart() override { UpdateNumbers(); }
    void OnFrame() override;

    int lastAura = 0;
};

/// Dresses the room for the aura in force. A phone is spared the work.
class BriselAuraSwitch : public engine::Component {
public:
    /// One for each aura.
    std::vector<engine::Ref<engine::GameObject>> auraObjects;

private:
    void OnCreate() override;
    void OnEnable() override { Show(kNoAura); }
    void OnPhysicsStep() override;

    void Show(int aura);

    static constexpr int kNoAura = -1;
    int lastAuraID = kNoAura;
};

}  // namespace game
