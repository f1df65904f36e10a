#pragma once

#include "engine/core.h"

namespace game {

/// Shows speech bubbles, one queued line after the other.
class UIDialogs : public engine::Component {
public:
    static inline engine::Ref<UIDialogs> dialogs;

    int queuedLines = 0;

    static bool isEnabled() { return dialogs && dialogs->queuedLines > 0; }
    /// Ends every bubble, and frees the hero.
    static void SkipAll();

private:
    void OnCreate() override { dialogs = this; }
};

}  // namespace game
