#include "interface/hud/intro.h"

namespace game {

DESCRIBE(UIIntro, FIELDS(panel), METHODS(Hide), STATICS(intro));

void UIIntro::PushIntro() {
    constexpr float kShowTime = 4;
    if (!intro) return;
    intro->panel->SetActive(true);
    intro->CallAfter("Hide", kShowTime);
}

}  // namespace game
