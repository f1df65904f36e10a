#pragma once

#include <string>

#include "engine/content/library.h"
#include "hero/character.h"
#include "support/game_test.h"

/// The real game in a story level, to which a test adds the things that it is about.
class LevelTest : public GameTest {
protected:
    void OpenYard() { Run("scene yard\n wait 1.5"); }

    /// Opens a forest level of the map and settings given.
    void OpenLevel(const std::string& yaml) {
        Run("wait 0");
        engine::Library::Current().Add("scenes", "test_level",
                                       "index: 99\nextends: story_level\ntheme: forest\n" + yaml);
        Run("scene test_level\n wait 1.5");
    }

    /// Creates an object from a template written in place.
    engine::Ref<engine::GameObject> Spawn(const std::string& yaml, engine::Vec2 position = {}) {
        const std::string name = fmt::format("test{}", ++spawned);
        engine::Library::Current().Add("templates", name, yaml);
        return engine::FindTemplate(name).CreateAt(position);
    }

    void Wait(float seconds) { Run(fmt::format("wait {}", seconds)); }

    static game::Character& Hero() { return *game::Character::activeCharacter; }

private:
    int spawned = 0;
};
