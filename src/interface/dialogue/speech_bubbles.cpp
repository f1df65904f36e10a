/*
 * Queues the lines of a bubble dialogue and plays each when its time has come. A creator, set off
 * by the hero or by its own delay, passes its lines to Create, which ends the running dialogue and
 * queues copies. Each physics step counts them down, and Fire stages a due line and opens its
 * bubble or answer menu. Lines flip the state of hero and companion instead of setting it, so
 * EndDialogue has to undo what a cut dialogue leaves behind.
 */
#include "interface/dialogue/speech_bubbles.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "foundation/sound/mixer.h"
#include "hero/char_handler.h"
#include "hero/follower.h"
#include "hero/scripted_hero.h"
#include "interface/dialogue/answer_menu.h"
#include "interface/dialogue/bubble.h"
#include "interface/dialogue/skip_prompt.h"
#include "interface/menus/pause_manager.h"
#include "world/hero_contact.h"

namespace game {
using namespace engine;

namespace {

constexpr std::string_view kHeroSpeechTag = "Characterpoint";

Ref<Sprite> CompanionSprite() {
    return Follower::main ? Follower::main->spRen : nullptr;
}

void DirectHero(Character& hero, const DialogFrame& line) {
    if (line.forceRotate && line.rotateTarget) TurnHeroTowards(*line.rotateTarget);
    // This flips the lock, so one line takes control away and a later one gives it back.
    if (line.togglePlayer) {
        Log::Info("{}", line.text_eng);
        hero.ToggleLock();
    }
    if (line.hidePlayer) hero.ToggleHide();
}

void StageLine(const DialogFrame& line) {
    const Ref<Sprite> companion = CompanionSprite();
    if (line.switchFollowerVisual && companion) companion->SetEnabled(!companion->IsEnabled());
    if (Character::activeCharacter) DirectHero(*Character::activeCharacter, line);
    if (line.levelToggle == ToggleVar::On) CharHandler::ShowLevel();
    if (line.levelToggle == ToggleVar::Off) CharHandler::HideLevel();
}

void ShowHero() {
    if (Character::activeCharacter) Character::activeCharacter->HidePlayer(false);
}

}  // namespace

void UIDialogs::Create(Ref<UIDialogCreator> creator, const std::vector<DialogFrame>& frames) {
    if (!dialogs) return;
    // This must come before the new lines are queued and `waitForSkip` is set, since it clears
    // both.
    dialogs->EndDialogue();
    if (creator) creator->SetTrigger();
    // Each line is copied, so the countdown in `delay` leaves the creator's own lines as they
    // were. The creator may be null, as it is for idle chatter.
    for (DialogFrame line : frames) {
        line.parentCreator = creator;
        line.delay = line.time;
        dialogs->frames.push_back(std::move(line));
    }
    dialogs->waitForSkip = true;
}

void UIDialogs::SkipAll() {
    if (!dialogs) return;
    dialogs->EndDialogue();
    // EndDialogue shows the hero only if a dropped line would have toggled him. After a skip he is
    // shown in any case, even if the line that hid him had no partner left in the queue.
    ShowHero();
}

void UIDialogs::EndDialogue() {
    if (const Ref<Sprite> companion = CompanionSprite()) companion->SetEnabled(true);
    for (const Ref<UIDialogFrame>& bubble : FindAll<UIDialogFrame>()) bubble->Owner().Destroy();
    waitForSkip = false;

    // What the dropped lines would have brought back must not stay hidden for good.
    if (std::ranges::any_of(frames, &DialogFrame::hidePlayer)) ShowHero();
    // Say a line at 1 hides the level's objects and one at 4 shows them. If the dialogue is cut at
    // 2, the second is still queued, and so they are shown here.
    if (std::ranges::count(frames, ToggleVar::On, &DialogFrame::levelToggle) > 0) CharHandler::ShowLevel();
    frames.clear();
    LockHero(false);
}

void UIDialogs::OnStart() {
    for (const Ref<UIDialogCreator>& creator : FindAll<UIDialogCreator>()) creator->FlushTrigger();
}

void UIDialogs::OnPhysicsStep() {
    if (UIPauseManager::isPaused()) return;
    for (auto line = frames.begin(); line != frames.end(); ++line) {
        line->delay -= Time::Delta();
        if (line->delay > 0) continue;

        // Off the queue first, since what it wakes may start another dialogue.
        const DialogFrame due = std::move(*line);
        frames.erase(line);
        // At most one line fires in a step. The loop has to stop here, since the erase has made
        // `line` invalid and Fire may refill the queue. Of two lines due at 0, the second comes
        // one step later.
        return Fire(due);
    }
    // The first step that finds the queue empty withdraws the skip prompt, and clearing the flag
    // makes that happen once for each dialogue.
    if (frames.empty() && waitForSkip) {
        waitForSkip = false;
        UISkip::Break();
    }
}

void UIDialogs::Fire(const DialogFrame& line) {
    if (!line.point) return;
    // Staging comes before the checks for answers and text, so a line without text can still lock
    // the hero or hide him.
    StageLine(line);
    if (!line.events.empty()) return UIDialogContext::ShowContext(line);
    if (!line.HasText()) return;

    const Ref<UIDialogFrame> bubble = framePref.CreateUnder(Owner());
    bubble->Owner().SetLocalScale({1, 1});
    bubble->Initialize(line);
}

void UIDialogCreator::TriggerDialog() {
    if (isTriggered) return;
    for (DialogFrame& line : frames) {
        // The hero's speaking point is looked up when the dialogue starts, and replaces whatever
        // `point` the line had.
        if (line.Characterpoint) line.point = FindByTag(kHeroSpeechTag);
    }
    UIDialogs::Create(this, frames);
    if (useSkipBTN) UISkip::SkipWith(UIDialogs::SkipAll, false);
    if (setSoundDown) CallAfter("SetSoundDown", soundDownDelay);
}

void UIDialogCreator::SetSoundDown() {
    TotalSound::MakeSoundDown();
}

void UIDialogCreator::OnFrame() {
    if (isTriggered) return;
    startDelay -= Time::Delta();
    // Only the automatic start waits for the delay. A hero who walks in starts the dialogue at
    // once.
    if (startDelay <= 0 && useAutomatic) TriggerDialog();
}

void UIDialogCreator::OnTriggerEnter(Collider& other) {
    if (HeroOf(other)) TriggerDialog();
}

DESCRIBE(UIDialogs, FIELDS(framePref), STATE(isEnabled, frames, waitForSkip), STATICS(dialogs), METHODS(SkipAll));
DESCRIBE(UIDialogCreator, FIELDS(useAutomatic, timeToStart, setSoundDown, soundDownDelay, useSkipBTN, frames),
         STATE(isTriggered), METHODS(TriggerDialog, FlushTrigger, SetTrigger, SetSoundDown));

}  // namespace game
