/*
 * Runs the conversations with portraits, with or without quiz questions. A creator, started by the
 * hero's body or by its clock, hands its lines to the panel in `dialogs` and then gives it the
 * quiz events. The panel shows the front line of its queue; SkipNext and a right answer drop that
 * line and call ShowCurrent again, until the queue is empty and Finish closes the panel. The hero
 * lock goes on in CreateDialog and off in HideDialogs, so a way of closing that left out the
 * latter would leave him locked.
 */
#include "interface/dialogue/portrait_dialogue.h"

#include <algorithm>
#include <utility>

#include "engine/ui.h"
#include "hero/scripted_hero.h"
#include "world/hero_contact.h"

namespace game {
using namespace engine;

namespace {

constexpr int kShuffleRange = 1000;

/// Takes a copy, since a handler that starts another dialogue replaces the panel's events.
void Announce(Event event) {
    event.Invoke();
}

/// The other lines keep their places.
void ShuffleQuestions(std::vector<PortretDialogPart>& lines) {
    std::vector<PortretDialogPart> questions;
    std::copy_if(lines.rbegin(), lines.rend(), std::back_inserter(questions),
                 std::mem_fn(&PortretDialogPart::isQuestion));
    // Swaps a random question into the last open place, then shortens the open part by one. The
    // copy above is in reverse, so Q1 and Q2 start as Q2, Q1: a draw of 501 gives 501 % 2 = 1 and
    // leaves them so, while 500 gives 0 and swaps them back.
    for (int left = static_cast<int>(questions.size()); left > 1; --left) {
        std::swap(questions[Random::Range(0, kShuffleRange) % left], questions[left - 1]);
    }
    auto next = questions.begin();
    for (PortretDialogPart& line : lines) {
        // There are as many copies as places, and a question replaces a question, so `next` cannot
        // run past the end.
        if (line.isQuestion) line = std::move(*next++);
    }
}

}  // namespace

void UIPortretDialogs::OnCreate() {
    dialogs = this;
    HidePanel();
}

void UIPortretDialogs::OnDestroy() {
    // The flag is static and outlives the panel. If a scene is left in the middle of a
    // conversation, it would otherwise stay on and keep idle chatter silent in the next one.
    if (!dialogParts.empty()) isEnabled = false;
}

void UIPortretDialogs::CreateDialog(const std::vector<PortretDialogPart>& dialog) {
    if (!dialogs || dialog.empty()) return;
    dialogs->Open(dialog);
    LockHero(true);
    dialogs->questionsCount = static_cast<int>(std::ranges::count_if(dialog, &PortretDialogPart::isQuestion));
    dialogs->ShowCurrent();
    isEnabled = true;
}

void UIPortretDialogs::SetSpecialEvents(const Event& win, const Event& lose) {
    if (!dialogs) return;
    dialogs->winQAEvent = win;
    dialogs->loseQAEvent = lose;
}

void UIPortretDialogs::SetSpecialEndEvent(const Event& end) {
    if (dialogs) dialogs->endQAEvent = end;
}

void UIPortretDialogs::ShowCurrent() {
    if (dialogParts.empty()) return Finish();

    // The assignment yields currentPart, so `line` refers to that copy and not to the front of the
    // queue. The answers are later read from the copy too.
    const PortretDialogPart& line = currentPart = dialogParts.front();
    if (line.forceRotate && line.rotateTarget) TurnHeroTowards(*line.rotateTarget);
    isQuestion = line.isQuestion;

    const std::string replica = TovinSystem::GetTranslate(line.translatesReplica, line.replica_rus, line.replica_eng);
    ShowLine(line, TovinSystem::GetTranslate(line.translatesName, line.name_rus, line.name_eng), replica);
    ShowQuestion(replica);
}

/// Puts the question and its answers in the place of the line's text, or the other way round.
void UIPortretDialogs::ShowQuestion(const std::string& question) {
    // ShowLine has already hidden the other side and written the text into the replica label. For
    // a question that label is switched off, and the same text goes into the question's own label.
    const bool onRight = currentPart.rightSide;
    leftSideQA->SetActive(isQuestion && !onRight);
    rightSideQA->SetActive(isQuestion && onRight);
    (onRight ? rightHeroReplica : leftHeroReplica)->Owner().SetActive(!isQuestion);

    const Ref<Text> questionText = onRight ? questionTextR : questionTextL;
    questionText->Owner().SetActive(isQuestion);
    questionText->text = question;
    if (isQuestion) LabelAnswers(onRight ? BTNRSQAList : BTNLSQAList);
}

void UIPortretDialogs::LabelAnswers(const Labels& labels) const {
    const std::vector<QustionAnswer>& answers = currentPart.answers;
    // Two answers are split into one top and one bottom button. Otherwise the first two are on
    // top: three answers give two and one, four give two and two.
    const std::size_t onTop = answers.size() == 2 ? 1 : 2;
    for (std::size_t index = 0; index < labels.size(); ++index) {
        const Ref<GameObject> button = labels[index]->Owner().Parent();
        // Buttons beyond the number of answers are hidden, and answers beyond the number of labels
        // get no button. Each label needs a parent with an Image.
        button->SetActive(index < answers.size());
        button->Get<Image>()->picture = index < onTop ? topAnswerSprite : botAnswerSprite;
        if (index < answers.size()) labels[index]->text = answers[index].text.getString();
    }
}

void UIPortretDialogs::SkipNext() {
    if (isQuestion) return;
    DropLine();
    ShowCurrent();
}

void UIPortretDialogs::AnswerID(int ID) {
    if (!isQuestion) return;
    if (ID < 0 || ID >= std::ssize(currentPart.answers)) return Log::Warning("The question has no answer {}", ID);

    // With three questions the count goes 3, 2, 1, 0, and the third right answer raises the win
    // event. Lines after the last question are still shown, and the end event follows them.
    --questionsCount;
    if (!currentPart.answers[ID].rightAnswer) {
        // The panel is closed before the event goes out. A handler may open a new conversation,
        // and closing afterwards would clear its lines.
        HideDialogs();
        return Announce(loseQAEvent);
    }
    if (questionsCount == 0) Announce(winQAEvent);
    DropLine();
    ShowCurrent();
}

void UIPortretDialogs::Finish() {
    Announce(endQAEvent);
    Log::Info("End QA!");
    HideDialogs();
}

// Drops whatever is still queued and frees the hero. It raises none of the events itself, so it
// also serves to break a conversation off.
void UIPortretDialogs::HideDialogs() {
    HidePanel();
    LockHero(false);
    isQuestion = false;
    isEnabled = false;
}

void PortretDialogsCreator::OnFrame() {
    if (!startWithTime) return;
    timeLepse -= Time::Delta();
    if (timeLepse > 0) return;
    // The clock waits for a lock to be lifted, and then has its one turn.
    startWithTime = lockDialog;
    StartDialog();
}

void PortretDialogsCreator::OnTriggerEnter(Collider& other) {
    if (IsHeroBody(other)) StartDialog();
}

void PortretDialogsCreator::StartDialog() {
    if (lockDialog) return;
    // Without lines no panel opens, and so nothing would free the hero again.
    if (startAfterTime && !dialog.empty()) {
        LockHero(true);
        CallAfter("StartAfterTime", afterTimeStart);
    } else {
        StartAfterTime();
    }
    // The lock falls as soon as the start is accepted, not when the panel opens. If the hero walks
    // in again during the delay, no second start is set going, unless `dontLockDialog` is on.
    lockDialog = !dontLockDialog;
}

void PortretDialogsCreator::StartAfterTime() {
    Log::Info("Invoke test!");
    // The shuffle works on a copy, so `dialog` keeps the order of the content and a repeated quiz
    // is shuffled afresh from it.
    std::vector<PortretDialogPart> lines = dialog;
    if (randomizeQuestions) ShuffleQuestions(lines);
    UIPortretDialogs::CreateDialog(lines);
    // The events may follow the opening, since the panel raises them only on a later answer or
    // page turn.
    if (useEvents) UIPortretDialogs::SetSpecialEvents(winQAEvent, loseQAEvent);
    if (overrideEndEvent) UIPortretDialogs::SetSpecialEndEvent(endQAEvent);
}

DESCRIBE(UIPortretDialogs, BASE(PortraitPanel),
         FIELDS(winQAEvent, loseQAEvent, endQAEvent, questionTextL, leftSideQA, BTNLSQAList, questionTextR, rightSideQA,
                BTNRSQAList, topAnswerSprite, botAnswerSprite),
         STATE(isQuestion, questionsCount), STATICS(dialogs, isEnabled),
         METHODS(SkipNext, AnswerID, ShowCurrent, HideDialogs));
DESCRIBE(PortretDialogsCreator,
         FIELDS(startWithTime, timeLepse, startAfterTime, afterTimeStart, dialog, lockDialog, dontLockDialog,
                randomizeQuestions, useEvents, overrideEndEvent, winQAEvent, loseQAEvent, endQAEvent),
         METHODS(StartDialog, StartAfterTime));
DESCRIBE(UIQuestionsAndAnswers);

}  // namespace game
