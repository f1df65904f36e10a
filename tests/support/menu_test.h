#pragma once

#include <string>

#include "support/game_test.h"

/// What a player works the interface with.
enum class Hand { Mouse, Touch, Keyboard, Gamepad };

/// The real game at its main menu.
class MenuTest : public GameTest {
protected:
    void OpenMenu() { Run("until scene == main_menu 10\n wait 1"); }

    /// Clicks each in turn, leaving time for what it opens to rise.
    void Click(std::initializer_list<std::string> objects) {
        for (const std::string& object : objects) Run("click " + object + "\n wait 0.4");
    }

    /// Keys and the gamepad move the focus to the button first.
    void PressWith(Hand hand, const std::string& button);

    std::string TextOf(const std::string& object) { return Get(object + ":Text.text"); }
    bool Shows(const std::string& object) { return Get(object + ":active") == "true"; }

private:
    bool SteerTo(Hand hand, const std::string& button);
};
