#pragma once

#include <string>

#include "engine/ui/text.h"
#include "support/game_test.h"

/// Zorun standing in the yard, with the whole interface of a story level round him.
class InterfaceTest : public GameTest {
protected:
    /// The commands given run before the level loads.
    void EnterYard(const std::string& preparation = "") {
        Run("until scene == main_menu 5\n call CharChoice.SetChar 0\n" + preparation +
            "\n scene yard\n until Character.lockPlayer == false 10\n wait 0.5");
    }

    void EnterYardOnPhone() {
        options.device.kind = platform::DeviceKind::Phone;
        EnterYard();
    }

    static bool IsShown(std::string_view objectName) { return static_cast<bool>(engine::FindByName(objectName)); }
};
