#pragma once

#include <string>

#include "engine/content/library.h"
#include "engine/content/scenes.h"
#include "hero/character.h"
#include "support/game_test.h"

/// The real game in a forest story level that the test draws in place. The map's bottom row lies just under y = 0,
/// and its left edge is x = 0.
class DrawnLevelTest : public GameTest {
protected:
    /// `more` is further top-level keys of the scene, such as `objects` or `legend`.
    void OpenLevel(const std::vector<std::string>& rows, const std::string& more = "") {
        Run("until scene == main_menu 60\n until LoadingSceneManager.loadingInProgress == false 10");
        game::CharChoice::SetChar(static_cast<int>(chosenHero));
        game::CharChoice::SetDifficult(static_cast<int>(chosenDifficulty));

        std::string scene = "extends: story_level\ntheme: forest\norigin: [0, -1]\n" + more + "\nmap: |\n";
        for (const std::string& row : rows) scene += "  " + row + "\n";
        engine::Library::Current().Add("scenes", "drawn_level", scene);
        engine::Scenes::Load("drawn_level");
        Run("until Character.grounded == true 5");
    }

    /// Flat ground from x = 0 to 40, with the hero at 20.5.
    void OpenFlatLevel(const std::string& more = "") {
        OpenLevel({std::string(20, '.') + "P", std::string(40, '#')}, more);
    }

    static game::Character& Hero() { return *game::Character::activeCharacter; }

    game::CharChoice::Char chosenHero = game::CharChoice::Char::ZORUN;
    game::CharChoice::Difficult chosenDifficulty = game::CharChoice::Difficult::EASY;
};
