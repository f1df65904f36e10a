#pragma once

#include <string>

#include "engine/core.h"

namespace engine {
class Text;
}

namespace game {

struct DialogFrame;

/// One answer of the menu.
class UIDialogButton : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    engine::Event trigger;

    void Initialize(const std::string& caption, const engine::Event& onChosen);
    /// Gives this answer, and closes the menu.
    void Trigger();
};

/// The menu that a line with answers opens in place of a bubble. The static calls do nothing in a scene without one.
class UIDialogContext : public engine::Component {
public:
    static inline engine::Ref<UIDialogContext> context;

    engine::TemplateOf<UIDialogButton> dialogButton;
    /// The whole menu, and the parent of its buttons.
    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::GameObject> list;
    engine::Ref<engine::Text> title;

    static void ShowContext(const DialogFrame& line);
    static void Clear();

private:
    void OnCreate() override { context = this; }

    void ClearDialog();
    void Show(const DialogFrame& line);
};

/// Two answers for developers to try a menu out with.
class SimpleDialogCallback : public engine::Component {
public:
    void AnswerYes();
    void AnswerNo();
};

}  // namespace game
