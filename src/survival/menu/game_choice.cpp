/*
 * Turns the choice between survival and story into the menu panel that follows, handing the
 * recorded hero to the survival manager on the way.
 */
#include "survival/menu/game_choice.h"

#include "interface/menus/menu_layout.h"
#include "interface/menus/menu_panels.h"
#include "survival/menu/hero_choice.h"

namespace game {
using namespace engine;

void StandartCharChoice::ChooseGameType(GameType gameType) {
    currGameType = gameType;
    // The hero's view is set up before the panel is opened below; the story map needs no such
    // step.
    if (gameType == GameType::Survival) uISurvivalManager->SelectCharacterID(static_cast<int>(myChar));
    UITotalMenuManager::OpenMenu(gameType == GameType::Survival ? kSurvivalHeroPanel : kStoryMapPanel);
}

void StandartCharChoice::OpenCharWindow(int /*level*/) {
    UITotalMenuManager::OpenMenu(kStoryMapPanel);
}

DESCRIBE_ENUM(StandartCharChoice::GameType, Survival, Standart);
DESCRIBE(StandartCharChoice, FIELDS(myChar, currGameType, uISurvivalManager),
         METHODS(startGameWithMyChar, ChooseZorun, ChooseSivi, ChooseDovan, ChooseGameType, OpenCharWindow));

}  // namespace game
