#pragma once

#include <vector>

#include "engine/core.h"
#include "interface/dialogue/dialogue_line.h"

namespace game {

class UIDialogFrame;

/// Runs a level's dialogues in speech bubbles, one dialogue at a time. The static calls do nothing in a scene
/// without one.
class UIDialogs : public engine::Component {
public:
    static inline engine::Ref<UIDialogs> dialogs;

    engine::TemplateOf<UIDialogFrame> framePref;

    /// The lines that are still to come.
    std::vector<DialogFrame> frames;
    /// The skip prompt is to be withdrawn after the last of them.
    bool waitForSkip = false;

    static bool isEnabled() { return dialogs && !dialogs->frames.empty(); }
    /// Ends the running dialogue and starts this one. `creator` may be empty.
    static void Create(engine::Ref<UIDialogCreator> creator, const std::vector<DialogFrame>& frames);
    /// Ends every bubble, and leaves the hero free and in sight.
    static void SkipAll();

private:
    void OnCreate() override { dialogs = this; }
    void OnStart() override;
    void OnPhysicsStep() override;

    void EndDialogue();
    void Fire(const DialogFrame& line);
};

/// Starts one dialogue, once: when the hero walks in, or by the clock.
class UIDialogCreator : public engine::Component {
public:
    /// It starts by itself after `timeToStart`.
    bool useAutomatic = false;
    float timeToStart = 0;
    /// All sound fades out, `soundDownDelay` after the start.
    bool setSoundDown = false;
    float soundDownDelay = 0;
    /// Offers the skip prompt.
    bool useSkipBTN = false;
    DialogScript frames;

    bool isTriggered = false;

    void TriggerDialog();
    /// Lets it start once more.
    void FlushTrigger() { isTriggered = false; }
    void SetTrigger() { isTriggered = true; }
    void SetSoundDown();

private:
    void OnStart() override { startDelay = timeToStart; }
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    float startDelay = 0;
};

}  // namespace game
