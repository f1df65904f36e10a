#include "survival/menu/game_choice.h"

#include "interface/menus/menu_layout.h"
#include "interface/menus/menu_panels.h"

namespace game {
using namespace engine;

void StandartCharChoice::ChooseGameType(GameType gameType) {
    currGameType = gameType;
    UITotalMenuManager::OpenMenu(gameType == GameType::Survival ? kSurvivalHeroPanel : kStoryMapPanel);
}

void StandartCharChoice::OpenCharWindow(int /*level*/) {
    UITotalMenuManager::OpenMenu(kStoryMapPanel);
}

DESCRIBE_ENUM(StandartCharChoice::GameType, Survival, Standart);
DESCRIBE(StandartCharChoice, FIELDS(myChar, currGameType),
         METHODS(startGameWithMyChar, ChooseZorun, ChooseSivi, ChooseDovan, ChooseGameType, OpenCharWindow));

}  // namespace game
