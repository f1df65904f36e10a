#pragma once

#include <vector>

#include "interface/dialogue/portrait_line.h"

namespace game {

/// A level's conversation with portraits, which holds the hero still. With questions among its lines it is a quiz,
/// and the first wrong answer ends it. The static calls do nothing in a scene without one.
class UIPortretDialogs : public PortraitPanel {
public:
    using Labels = std::vector<engine::Ref<engine::Text>>;

    static inline engine::Ref<UIPortretDialogs> dialogs;
    /// A dialogue is on screen.
    static inline bool isEnabled = false;

    /// The last question was answered right; one was answered wrong; the last line is over.
    engine::Event winQAEvent;
    engine::Event loseQAEvent;
    engine::Event endQAEvent;
    /// For each side: the question, the group of its answers, and their labels, each the child of its button.
    engine::Ref<engine::Text> questionTextL;
    engine::Ref<engine::GameObject> leftSideQA;
    Labels BTNLSQAList;
    engine::Ref<engine::Text> questionTextR;
    engine::Ref<engine::GameObject> rightSideQA;
    Labels BTNRSQAList;
    engine::Picture topAnswerSprite;
    engine::Picture botAnswerSprite;

    PortretDialogPart currentPart;
    bool isQuestion = false;
    /// How many are still to be answered.
    int questionsCount = 0;

    static void CreateDialog(const std::vector<PortretDialogPart>& dialog);
    /// These stay, for later dialogues too, until they are replaced.
    static void SetSpecialEvents(const engine::Event& win, const engine::Event& lose);
    static void SetSpecialEndEvent(const engine::Event& end);

    /// Goes on to the next line, unless a question waits.
    void SkipNext();
    void AnswerID(int ID);
    void ShowCurrent();
    void HideDialogs();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void ShowQuestion(const std::string& question);
    void LabelAnswers(const Labels& labels) const;
    void Finish();
};

/// Starts a conversation with portraits: when the hero walks in, or by the clock.
class PortretDialogsCreator : public engine::Component {
public:
    /// It starts by itself after `timeLepse`.
    bool startWithTime = false;
    float timeLepse = 1;
    /// The hero is held for `afterTimeStart` before the panel opens.
    bool startAfterTime = false;
    float afterTimeStart = 0;
    std::vector<PortretDialogPart> dialog;
    /// It refuses to start, as it does after the first time unless `dontLockDialog` is on.
    bool lockDialog = false;
    bool dontLockDialog = false;
    bool randomizeQuestions = false;
    /// Hands the panel its events for winning and losing, and the one for the end.
    bool useEvents = false;
    bool overrideEndEvent = false;
    engine::Event winQAEvent;
    engine::Event loseQAEvent;
    engine::Event endQAEvent;

    void StartDialog();
    void StartAfterTime();

private:
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Marks the place of a quiz. It does nothing itself.
class UIQuestionsAndAnswers : public engine::Component {};

}  // namespace game
