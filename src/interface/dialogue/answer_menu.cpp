/*
 * Builds a menu of answers from a dialogue line and runs the event of the answer that is chosen.
 * `ShowContext` empties the menu and, if the line has answers, has `Show` make one button for
 * each. A button's `Trigger` ends by clearing the menu again.
 */
#include "interface/dialogue/answer_menu.h"

#include "engine/ui.h"
#include "foundation/settings/settings_screen.h"
#include "hero/character.h"
#include "interface/dialogue/dialogue_line.h"

namespace game {
using namespace engine;

namespace {

constexpr int kTestReward = 99999;

}  // namespace

void UIDialogButton::Initialize(const std::string& caption, const Event& onChosen) {
    text->text = caption;
    trigger = onChosen;
}

void UIDialogButton::Trigger() {
    // The event runs first, because `Clear` destroys the buttons of the list, this one among them.
    trigger.Invoke();
    UIDialogContext::Clear();
}

void UIDialogContext::ShowContext(const DialogFrame& line) {
    // Clearing comes before the check, so a line without answers still closes the menu of the line
    // before it.
    Clear();
    if (context && !line.events.empty()) context->Show(line);
}

void UIDialogContext::Clear() {
    if (context) context->ClearDialog();
}

void UIDialogContext::ClearDialog() {
    for (GameObject* button : list->Children()) button->Destroy();
    background->SetActive(false);
}

void UIDialogContext::Show(const DialogFrame& line) {
    // Language 0 gets the English texts, and any other the Russian ones.
    const bool isRussian = SettingManager::GetLangID() != 0;
    title->text = isRussian ? line.text_rus : line.text_eng;
    for (const DialogAnswer& answer : line.events) {
        dialogButton.CreateUnder(list)->Initialize(isRussian ? answer.text_rus : answer.text_eng, answer.trigger);
    }
    background->SetActive(true);
}

void SimpleDialogCallback::AnswerYes() {
    if (const Ref<Character> hero = Character::activeCharacter) hero->SetCoins(hero->coins + kTestReward);
    Log::Info("Персонаж дурачок!");
}

void SimpleDialogCallback::AnswerNo() {
    Log::Info("Персонаж красавчик!");
}

DESCRIBE(UIDialogButton, FIELDS(text, trigger), METHODS(Trigger));
DESCRIBE(UIDialogContext, FIELDS(dialogButton, background, list, title), STATICS(context), METHODS(Clear));
DESCRIBE(SimpleDialogCallback, METHODS(AnswerYes, AnswerNo));

}  // namespace game
