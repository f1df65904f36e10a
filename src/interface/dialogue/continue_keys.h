#pragma once

#include <cstdint>

#include "engine/core.h"

namespace game {

/// Whether Space or the pad's first button, the keys that skip, went down or up in this frame.
bool SkipKeyWentDown();
bool SkipKeyWentUp();

/// Lets the keys and the pad move a dialogue on while its object is active. Those keys also jump, so it acts as the
/// key comes up, and only on a press that began after it appeared.
class ContinueKeys : public engine::Component {
public:
    /// Enter works too.
    bool takesEnter = true;
    engine::Event onTap;

private:
    void OnEnable() override;
    void OnFrame() override;

    std::int64_t appearedInFrame = 0;
    bool isPressed = false;
};

}  // namespace game
