#pragma once

#include "engine/core.h"
#include "hero/char_handler.h"

namespace game {

class UISurvivalManager;

/// The menu's record of the chosen hero and kind of game.
class StandartCharChoice : public engine::Component {
public:
    /// `Standart` is the story.
    enum class GameType { Survival, Standart };

    CharChoice::Char myChar = CharChoice::Char::ZORUN;
    GameType currGameType = GameType::Survival;
    engine::Ref<UISurvivalManager> uISurvivalManager;

    void startGameWithMyChar(CharChoice::Char input) { myChar = input; }
    void ChooseZorun() { myChar = CharChoice::Char::ZORUN; }
    void ChooseSivi() { myChar = CharChoice::Char::SIVI; }
    void ChooseDovan() { myChar = CharChoice::Char::DOVAN; }

    /// Goes on to the survival hero's screen, or to the story map.
    void ChooseGameType(GameType gameType);
    /// Goes on to the story map, whichever level is named.
    void OpenCharWindow(int level);
};

}  // namespace game
