#pragma once

#include "engine/core.h"

namespace engine {
class Text;
}

namespace game {

/// The level's title, shown as it starts.
class UIIntro : public engine::Component {
public:
    static inline engine::Ref<UIIntro> intro;

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> title;

    static void PushIntro();
    void Hide() { panel->SetActive(false); }

private:
    void OnCreate() override { intro = this; }
};

}  // namespace game
