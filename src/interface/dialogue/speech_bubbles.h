#pragma once

#include "engine/core.h"

namespace game {

/// Shows speech bubbles, one queued line after the other.
class UIDialogs : public engine::Component {
public:
    static inline engine::Ref<UIDialogs> dialogs;

    int queuedLines = 0;

    static bool isEnabled() { return dialogs && dialogs->queuedLines > 0; }

private:
    void OnCreate() override { dialogs = this; }
};

}  // namespace game
