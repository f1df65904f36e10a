#pragma once

#include <string>

#include "engine/core.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

/// Shows the level's title for a few seconds.
class UIIntro : public engine::Component {
public:
    static inline engine::Ref<UIIntro> intro;

    /// The dark that a story level opens out of.
    engine::Ref<engine::Image> blackMask;
    engine::Ref<engine::Animator> fieldPanel;
    engine::Ref<engine::Text> title;

    /// At the start of a story level.
    static void PushIntro();
    /// At the start of a survival stage, with its number.
    static void PushIntro(int ID);

    void LateFlush();

private:
    void OnCreate() override { intro = this; }
    void OnFrame() override;

    void Show(std::string text, bool masked);
};

}  // namespace game
