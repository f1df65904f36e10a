#pragma once

#include <string>
#include <vector>

#include "engine/core.h"
#include "foundation/text/languages.h"

namespace game {

class UIDialogCreator;

/// What a line does to the level's objects of either difficulty.
enum class ToggleVar { None, On, Off };

/// One button of the answer menu: `{text: KEY, trigger: [...]}`.
struct DialogAnswer {
    std::string text_eng;
    std::string text_rus;
    engine::Event trigger;

    void InvokeAnswer() const { trigger.Invoke(); }

    engine::Phrase TextKey() const { return key; }
    void SetTextKey(const engine::Phrase& phrase);

private:
    engine::Phrase key;
};

/// One line of a dialogue in speech bubbles. Content says `pibbo: KEY`, `hero: KEY`, or `text: KEY` with a `point`.
struct DialogFrame {
    /// Hides the companion, or shows it again.
    bool switchFollowerVisual = false;
    /// The hero says it, provided that a trigger starts the dialogue.
    bool Characterpoint = false;
    /// The companion says it.
    bool isFollowerPoint = false;
    /// Turns the hero towards `rotateTarget`.
    bool forceRotate = false;
    engine::Ref<engine::GameObject> rotateTarget;
    /// Seconds from the start of the dialogue.
    float time = 1;
    /// What is left of `time` while the line is queued.
    float delay = 0;
    /// Above 0, the bubble goes a second after this time, whether it is typed out or not.
    float fixedDelay = 0;
    /// Locks the hero, or frees him again.
    bool togglePlayer = false;
    /// Hides the hero, or shows him again.
    bool hidePlayer = false;
    ToggleVar levelToggle = ToggleVar::None;
    /// The speaker, which in content is the line's own object unless given. A line without one does nothing at all.
    engine::Ref<engine::GameObject> point;
    engine::Ref<UIDialogCreator> parentCreator;
    Translations translates;
    /// A line needs both to show a bubble.
    std::string text_eng;
    std::string text_rus;
    /// With any of these, the line opens the answer menu in place of a bubble.
    std::vector<DialogAnswer> events;

    static DialogFrame FromContent(const engine::Node& node, engine::GameObject* origin);

    bool HasText() const { return !text_eng.empty() && !text_rus.empty(); }
    engine::Phrase TextKey() const { return translates.Source(); }
    void SetTextKey(const engine::Phrase& phrase);
    void GiveToCompanion(const engine::Phrase& phrase);
    void GiveToHero(const engine::Phrase& phrase);
};

/// The lines of one dialogue. In content, a line without a `time` comes when the bubble before it has gone.
struct DialogScript : std::vector<DialogFrame> {
    using vector::vector;

    static DialogScript FromContent(const engine::Node& node, engine::GameObject* origin);
    void Walk(engine::ValueVisitor& visitor);
};

}  // namespace game
