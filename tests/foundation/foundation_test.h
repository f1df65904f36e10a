#pragma once

#include "engine/content/library.h"
#include "platform/preferences.h"
#include "support/game_test.h"

/// The real game, in which a test can write objects in place.
class FoundationTest : public GameTest {
protected:
    /// Starts the game and stops at the main menu.
    void OpenMenu() { Run("until scene == main_menu 2"); }

    engine::Ref<engine::GameObject> Spawn(const std::string& yaml) {
        const std::string name = "written_in_place_" + std::to_string(++templatesAdded);
        engine::Library::Current().Add("templates", name, yaml);
        return engine::FindTemplate(name).Create();
    }

private:
    int templatesAdded = 0;
};
