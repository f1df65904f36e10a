#pragma once

#include "engine/core.h"

namespace game {

/// The level's title, shown as it starts.
class UIIntro : public engine::Component {
public:
    static inline engine::Ref<UIIntro> intro;

    engine::Ref<engine::GameObject> panel;

    static void PushIntro();
    void Hide() { panel->SetActive(false); }

private:
    void OnCreate() override { intro = this; }
};

}  // namespace game
