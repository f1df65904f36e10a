/*
 * Switches the main menu between its panels and asks before quitting the game. OpenMenu forwards
 * to the scene's manager, or does nothing without one; OpenMenuPanel hides the other windows,
 * shows the chosen one and sets the shared return button and frame to suit it.
 */
#include "interface/menus/menu_panels.h"

#include "foundation/text/fixed_texts.h"
#include "interface/menus/modal_window.h"
#include "platform/device.h"

namespace game {
using namespace engine;

namespace {

// Takes an empty reference, so a window may lack a header or a border.
void Show(Ref<GameObject> object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(const UITotalMenuManager::MenuWindow& window, bool shown) {
    Show(window.panel, shown);
    Show(window.header, shown);
    Show(window.outborders, shown);
}

}  // namespace

void UITotalMenuManager::OpenMenu(int ID) {
    if (manager) manager->OpenMenuPanel(ID);
}

void UITotalMenuManager::OpenMenuPanel(int ID) {
    // The others go first, so that a header or a border that two panels share stays with the one that opens.
    for (int index = 0; index < std::ssize(windows); ++index) {
        if (index != ID) Show(windows[index], false);
    }
    // Comes after the hiding loop, so a bad index still clears the panels, but the return button
    // and the frame stay as they were.
    if (ID < 0 || ID >= std::ssize(windows)) return;

    Show(windows[ID], true);
    Show(returnButton, windows[ID].returnButton);
    Show(windowBorders, windows[ID].useBorders);
}

void UITotalMenuManager::ExitGame() {
    UIModalWindow::AskYesOrNo(srcTag::ExitGame, srcTag::ExitGameQuestion, [](bool yes) {
        if (yes) platform::Device::Quit();
    });
}

using MenuWindow = UITotalMenuManager::MenuWindow;

DESCRIBE(MenuWindow, FIELDS(name, panel, outborders, header, returnButton, useBorders));
DESCRIBE(UITotalMenuManager, FIELDS(windows, returnButton, windowBorders),
         METHODS(OpenMenu, OpenMenuPanel, BackToMenu, ExitGame), STATICS(manager));

}  // namespace game
