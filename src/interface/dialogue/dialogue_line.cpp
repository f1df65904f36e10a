/*
 * Turns content records into the lines of a bubble dialogue. A script reads its items in order,
 * one line each, and gives a start time to those that have none. The text properties share one
 * setter, so `pibbo` and `hero` differ from `text` only in the speaker flag that they raise.
 */
#include "interface/dialogue/dialogue_line.h"

#include "interface/dialogue/bubble.h"

namespace game {
using namespace engine;

void DialogAnswer::SetTextKey(const Phrase& phrase) {
    key = phrase;
    text_eng = phrase.In(LangSource::kEnglish);
    text_rus = phrase.In(LangSource::kRussian);
}

DialogFrame DialogFrame::FromContent(const Node& node, GameObject* origin) {
    DialogFrame line;
    line.point = origin;
    // The speaker is set before the record is read, so that a `point` in the content can replace
    // it.
    ReadRecord(typeid(DialogFrame*), &line, node, origin);
    return line;
}

void DialogFrame::SetTextKey(const Phrase& phrase) {
    translates = Translations(phrase);
    text_eng = phrase.In(LangSource::kEnglish);
    text_rus = phrase.In(LangSource::kRussian);
}

void DialogFrame::GiveToCompanion(const Phrase& phrase) {
    SetTextKey(phrase);
    isFollowerPoint = true;
}

void DialogFrame::GiveToHero(const Phrase& phrase) {
    SetTextKey(phrase);
    Characterpoint = true;
}

DialogScript DialogScript::FromContent(const Node& node, GameObject* origin) {
    DialogScript script;
    float nextTime = 0;
    for (const Node& item : node.Items()) {
        DialogFrame line = DialogFrame::FromContent(item, origin);
        // If a line at time 2 has a longest life of 3, nextTime becomes 5, and a following item
        // without a `time` starts at 5. A first item without one starts at 0, not at the field's
        // default of 1.
        if (!item["time"]) line.time = nextTime;
        nextTime = line.time + UIDialogFrame::LongestLife(line);
        script.push_back(std::move(line));
    }
    return script;
}

void DialogScript::Walk(ValueVisitor& visitor) {
    for (DialogFrame& line : *this) WalkValue(line, visitor);
}

DESCRIBE_ENUM(ToggleVar, None, On, Off);
DESCRIBE(DialogAnswer, FIELDS(text_eng, text_rus, trigger), PROPERTY(text, TextKey, SetTextKey));
DESCRIBE(DialogFrame,
         FIELDS(switchFollowerVisual, Characterpoint, isFollowerPoint, forceRotate, rotateTarget, time, fixedDelay,
                togglePlayer, hidePlayer, levelToggle, point, text_eng, text_rus, events),
         PROPERTY(text, TextKey, SetTextKey), PROPERTY(pibbo, TextKey, GiveToCompanion),
         PROPERTY(hero, TextKey, GiveToHero));

}  // namespace game
