#pragma once

#include <functional>
#include <string>

#include "engine/core.h"

namespace engine {
class Text;
}

namespace game {

enum class srcTag;
struct ModalSource;

/// The scene's yes-or-no window. A new question replaces the one that is waiting, which then gets no answer.
class UIModalWindow : public engine::Component {
public:
    using ReturnValue = std::function<void(bool)>;

    static inline engine::Ref<UIModalWindow> modalWindow;

    engine::Ref<engine::GameObject> modalPanel;
    engine::Ref<engine::Text> header;
    engine::Ref<engine::Text> content;
    engine::Ref<engine::Text> yesText;
    engine::Ref<engine::Text> noText;

    static void ShowModal(ReturnValue returnValue, const ModalSource& header, const ModalSource& content,
                          const ModalSource& yesText, const ModalSource& noText, const std::string& currLang);
    /// A question of fixed texts, in the player's language.
    static void AskYesOrNo(srcTag header, srcTag question, ReturnValue returnValue);

    /// The window hides first, so that the answer may ask the next question.
    void ButtonCallback(bool value);

private:
    void OnCreate() override { modalWindow = this; }

    ReturnValue returnValue;
};

}  // namespace game
