/*
 * Presses a button by any of four means of input. Mouse and touch name the button directly, while
 * keys and gamepad first walk the focus onto it at random and then confirm.
 */
#include "support/menu_test.h"

#include "engine/ui.h"

using namespace engine;

void MenuTest::PressWith(Hand hand, const std::string& button) {
    switch (hand) {
        case Hand::Mouse: Run("click " + button); break;
        case Hand::Touch: Run("touch tap " + button); break;
        case Hand::Keyboard:
        case Hand::Gamepad:
            // A failed assertion returns from here, so nothing is confirmed on the wrong button.
            ASSERT_TRUE(SteerTo(hand, button)) << "the focus cannot reach " << button;
            Run(hand == Hand::Gamepad ? "pad tap 0" : "key tap Return");
    }
    Run("wait 0.4");
}

/// Wanders, so that it needs to know nothing of the layout.
bool MenuTest::SteerTo(Hand hand, const std::string& button) {
    constexpr const char* kKeys[] = {"UpArrow", "DownArrow", "LeftArrow", "RightArrow"};
    constexpr const char* kPushes[] = {"0 1", "0 -1", "-1 0", "1 0"};
    for (int tries = 0; tries < 500; ++tries) {
        const Ref<Control> focus = Widgets::Focused();
        // Any tail of the object's path will do as the button's name.
        if (focus && focus->Owner().Path().ends_with(button)) return true;
        const int way = Random::Range(0, 4);
        // Both tables share their order, so one index means the same direction in each. The stick
        // returns to the centre, so no push is held into the next try.
        Run(hand == Hand::Gamepad ? fmt::format("pad stick {}\n pad stick 0 0", kPushes[way])
                                  : fmt::format("key tap {}", kKeys[way]));
    }
    return false;
}
