#pragma once

#include <string>

#include "engine/core/component.h"

namespace game {

/// Whether the keys that cheat during play work. The project's settings say so, and as shipped they do not: a player
/// may have bound any of those keys to a control.
bool AreCheatKeysOn();

/// Wipes or unlocks the player's progress when a combination of letters is typed. The combinations come from the
/// project's settings, and are off as shipped.
class PlayerPrefsPlus : public engine::Component {
public:
    /// The letters typed so far, in capitals.
    std::string inputCombo;

    void CleanAll();
    void OpenAll();

private:
    void OnCreate() override;
    void OnFrame() override;

    /// Forgets the typed letters if they hold the combination.
    bool Consume(const std::string& combination);

    std::string comboToClean;
    std::string comboToOpen;
    float timeToFlush = 0;
};

}  // namespace game
