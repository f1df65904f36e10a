#pragma once

#include <string>
#include <vector>

#include "engine/core.h"

namespace game {

/// The main menu's panel switcher: exactly one panel shows, chosen by its index.
class UITotalMenuManager : public engine::Component {
public:
    struct MenuWindow {
        std::string name;
        engine::Ref<engine::GameObject> panel;
        // Optional dressing that comes and goes with the panel.
        engine::Ref<engine::GameObject> outborders;
        engine::Ref<engine::GameObject> header;
        // Whether the shared return button and the shared frame show with it.
        bool returnButton = false;
        bool useBorders = false;
    };

    static inline engine::Ref<UITotalMenuManager> manager;

    std::vector<MenuWindow> windows;
    engine::Ref<engine::GameObject> returnButton;
    engine::Ref<engine::GameObject> windowBorders;

    static void OpenMenu(int ID);

    /// An index outside the list hides every panel.
    void OpenMenuPanel(int ID);
    void BackToMenu() { OpenMenuPanel(0); }
    /// Asks first.
    void ExitGame();

private:
    void OnCreate() override { manager = this; }
    void OnStart() override { BackToMenu(); }
};

}  // namespace game
