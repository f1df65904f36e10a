/*
 * Shows one question at a time and passes the player's answer to a stored callback. AskYesOrNo
 * fills in the fixed texts and goes through ShowModal, which stores the callback and writes the
 * texts in the given language; ButtonCallback then hides the panel and runs it.
 */
#include "interface/menus/modal_window.h"

#include "engine/ui/text.h"
#include "foundation/settings/settings_data.h"
#include "foundation/text/fixed_texts.h"
#include "foundation/text/translated_text.h"

namespace game {
using namespace engine;

void UIModalWindow::ShowModal(ReturnValue returnValue, const ModalSource& header, const ModalSource& content,
                              const ModalSource& yesText, const ModalSource& noText, const std::string& currLang) {
    // Without a window in the scene the question is dropped, and its callback is never called.
    if (!modalWindow) return;
    modalWindow->modalPanel->SetActive(true);
    modalWindow->returnValue = std::move(returnValue);
    modalWindow->header->text = header.In(currLang);
    modalWindow->content->text = content.In(currLang);
    modalWindow->yesText->text = yesText.In(currLang);
    modalWindow->noText->text = noText.In(currLang);
}

void UIModalWindow::AskYesOrNo(srcTag header, srcTag question, ReturnValue returnValue) {
    ShowModal(std::move(returnValue), FixedText(header), FixedText(question), FixedText(srcTag::yes),
              FixedText(srcTag::no), SettingsPackage::Load().StrLang);
}

void UIModalWindow::ButtonCallback(bool value) {
    modalPanel->SetActive(false);
    // A copy, because asking the next question replaces the stored one while it runs.
    if (const ReturnValue answer = returnValue) answer(value);
}

DESCRIBE(UIModalWindow, FIELDS(modalPanel, header, content, yesText, noText), METHODS(ButtonCallback),
         STATICS(modalWindow));

}  // namespace game
