#pragma once

#include <string>
#include <vector>

#include "hero/char_handler.h"
#include "support/menu_test.h"

/// The real game in its shipped levels, played along the routes in tests/routes.
class CampaignTest : public MenuTest {
public:
    using Hero = game::CharChoice::Char;
    using Difficulty = game::CharChoice::Difficult;

    /// Every scene in content/scenes/levels, in order of name.
    static std::vector<std::string> Levels();

protected:
    void OpenLevel(const std::string& level, Hero hero, Difficulty difficulty);
    /// Waits for a level that the game is opening, until the hero stands in it.
    void AwaitLevel(const std::string& level);
    /// Plays a level that has just begun, up to its results screen.
    void PlayRoute(const std::string& level);
};
