/*
 * Opens the shipped levels and plays them through driver scripts. A test picks a level from
 * Levels, then calls OpenLevel, AwaitLevel and PlayRoute in that order, since a route assumes a
 * hero who already stands in the level.
 */
#include "support/campaign_test.h"

#include <algorithm>
#include <fstream>

namespace {

const std::filesystem::path kProject = EMBERS_PROJECT;

}  // namespace

std::vector<std::string> CampaignTest::Levels() {
    std::vector<std::string> levels;
    for (const auto& file : std::filesystem::directory_iterator(kProject / "content/scenes/levels")) {
        // The stem has neither folder nor extension, so it serves both the scene command and the
        // name of the route file.
        levels.push_back(file.path().stem());
    }
    // A directory iterator promises no order.
    std::ranges::sort(levels);
    return levels;
}

void CampaignTest::OpenLevel(const std::string& level, Hero hero, Difficulty difficulty) {
    Run("until scene == main_menu 60");
    // The choice is made before the scene opens, so that the level starts with it.
    game::CharChoice::SetChar(static_cast<int>(hero));
    game::CharChoice::SetDifficult(static_cast<int>(difficulty));
    Run("scene " + level);
}

void CampaignTest::AwaitLevel(const std::string& level) {
    Run("until scene == " + level + " 20");
    Run("until LoadingSceneManager.loadingInProgress == false 10\n until Character.grounded == true 5");
}

void CampaignTest::PlayRoute(const std::string& level) {
    const std::ifstream file(kProject / "tests/routes" / (level + ".drive"));
    if (!file) throw drive::Failure("{} has no route", level);
    std::ostringstream route;
    route << file.rdbuf();
    Run(route.str());
    Run("until UILevelEnd.isActive == true 10");
}
