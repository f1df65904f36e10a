/*
 * Plays a row of slides and then loads the next level. `ShowSlide` sets a slide up, and `OnFrame`
 * either counts its time down or, while a key or touch is held, measures the hold. A short tap
 * goes to the next slide, and a full hold skips everything. A slide with a dialogue has no clock:
 * it pauses the slideshow until `CinematicDialog` runs out of lines and calls
 * `UnpauseDialogFrames`.
 */
#include "interface/dialogue/cutscene.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/ui.h"
#include "foundation/input/device_helpers.h"
#include "foundation/loading/scene_loader.h"
#include "foundation/settings/settings_data.h"
#include "interface/dialogue/continue_keys.h"

namespace game {
using namespace engine;

namespace {

constexpr float kLoadDelay = 0.6f;
constexpr float kPauseAfterLastSlide = 0.75f;
/// The mask starts to close this long before a slide ends.
constexpr float kFadeLead = 0.65f;
constexpr float kLongestTap = 0.25f;
constexpr float kFullSkipHold = 1;
constexpr float kLeastHoldPercentShown = 10;
constexpr float kBarWidthPerPercent = 1.8f;
/// At speed 1, a motion covers most of its way in this many seconds.
constexpr float kMotionTime = 6;

}  // namespace

Ref<GameObject> UICinematic::FindObjectByName(const GameObject& parent, std::string_view name) {
    return parent.FindChild(name);
}

void UICinematic::OnCreate() {
    manager = this;
    UIGamepadToMouse::gamepadToMouse = Owner().Add<UIGamepadToMouse>();
    UIGamepadToMouse::gamepadToMouse->isMain = true;
}

void UICinematic::OnEnable() {
    if (!skipButton) return Log::Error("ERROR: SKIP BUTTON NOT ASSIGN!");
    // These parts are looked up by name, so the children of the skip button have to keep their
    // names and components.
    skipText = FindObjectByName(*skipButton, "Counter")->Get<Text>();
    filler = FindObjectByName(*skipButton, "Filler")->Get<Box>();
    fullSkip = FindObjectByName(*skipButton, "FullSkip")->Get<Box>();
}

void UICinematic::OnStart() {
    // With no slides there is nothing to index, so the next level is requested instead.
    if (sliders.empty()) return SkipAll();
    for (const UICinemaSlide& slide : sliders) slide.frame->SetActive(false);
    ShowSlide();
    inited = true;
}

void UICinematic::ShowSlide() {
    const UICinemaSlide& slide = sliders[curSlider];
    slide.frame->SetActive(true);
    for (const UICinemaObjectToggle& toggle : slide.toggleObjects) {
        if (toggle.toggleObject) toggle.toggleObject->SetActive(toggle.setToEnabled);
    }
    ShowProgress();
    blackMask->Play("Rise");
    curTextFrame = 0;

    if (!slide.useDialogSystem) {
        if (!slide.textFrames.empty()) ShowTextFrame();
        skipDelay = slide.skipTime;
    } else if (CinematicDialog::dialogs && !slide.dialog.empty()) {
        CinematicDialog::CreateDialog(slide.dialog);
        PauseDialogFrames();
    } else {
        // There is no last line to tap away, so the slide is over at once.
        skipDelay = 0;
    }
}

void UICinematic::ShowTextFrame() {
    const UICinemaText& text = sliders[curSlider].textFrames[curTextFrame];
    text.frame->Owner().SetActive(true);
    text.frame->Play("Rise");
    skipTextDelay = text.skipTime;
}

void UICinematic::ShowProgress() {
    const int count = static_cast<int>(sliders.size());
    // With 4 slides, the second gives 25 * 2 = 50 percent and a bar 90 wide.
    const int percentRead = 100 / count * (curSlider + 1);
    skipText->text = fmt::format("({}/{})", curSlider + 1, count);
    filler->size.x = static_cast<float>(percentRead) * kBarWidthPerPercent;
}

void UICinematic::OnFrame() {
    if (!inited || pauseDialogFrames || freezeControlls) return;
    if (SkipKeyWentDown()) buttonDown = true;
    // The slide's clock stands still during a hold, so a slide cannot run out under the player's
    // finger.
    if (!buttonDown) {
        CountSlide();
    } else if (SkipKeyWentUp()) {
        SkipAllTouchOff();
    } else if (!SkipKeyWentDown()) {
        CountHold();
    }
}

void UICinematic::CountHold() {
    fullSkipTouch += Time::Delta();
    // Half a second gives 50 percent and a bar 90 wide. The bar stays hidden for the first 0.1
    // seconds, so that a quick tap does not flash it.
    const float percent = 100 * Clamp01(fullSkipTouch / kFullSkipHold);
    fullSkip->Owner().SetActive(percent > kLeastHoldPercentShown);
    fullSkip->size.x = percent * kBarWidthPerPercent;
    if (fullSkipTouch < kFullSkipHold) return;
    // From here on the release of the key is ignored, and cannot also turn a slide.
    freezeControlls = true;
    SkipAll();
}

void UICinematic::CountSlide() {
    fullSkip->Owner().SetActive(false);
    skipTextDelay -= Time::Delta();
    // On the last text the timer stays below zero and this is called in each frame, which does
    // nothing.
    if (skipTextDelay <= 0) NextTextFrame();
    skipDelay -= Time::Delta();
    // A slide of 5 seconds starts to darken after 4.35. The check keeps the animation from
    // starting over in each frame.
    if (skipDelay <= kFadeLead && !blackMask->IsPlaying("Down")) blackMask->Play("Down");
    if (skipDelay <= 0) NextFrame();
}

void UICinematic::NextTextFrame() {
    if (sliders.empty()) return;
    const std::vector<UICinemaText>& texts = sliders[curSlider].textFrames;
    // `std::ssize` is signed, so a slide without texts also returns here.
    if (curTextFrame + 1 >= std::ssize(texts)) return;
    texts[curTextFrame++].frame->Play("Down");
    ShowTextFrame();
}

void UICinematic::NextFrame() {
    if (curSlider + 1 >= std::ssize(sliders)) {
        // Stops `OnFrame`, which would otherwise come back here in each frame of the pause.
        inited = false;
        return CallAfter("StartNextLevel", kPauseAfterLastSlide);
    }
    sliders[curSlider++].frame->SetActive(false);
    filler->Owner().SetActive(true);
    ShowSlide();
}

void UICinematic::SkipAll() {
    if (!canControl) return;
    // The load that brought this scene may still be ending, and the loader would drop the request.
    if (LoadingSceneManager::loadingInProgress) return CallAfter("StartNextLevel", 0);
    // Lets the load be requested only once.
    canControl = false;
    LoadingSceneManager::LoadScene(nextLevel, kLoadDelay);
}

void UICinematic::SkipNextFrame() {
    if (!freezeControlls && canControl) NextFrame();
}

void UICinematic::SkipAllTouchOn() {
    if (!freezeControlls) buttonDown = true;
}

void UICinematic::SkipAllTouchOff() {
    if (freezeControlls) return;
    // Under 0.25 seconds is a tap. A hold of 0.6 is neither a tap nor a full skip, and only
    // empties the bar. The time has to be read before it is reset below.
    if (fullSkipTouch < kLongestTap) SkipNextFrame();
    buttonDown = false;
    fullSkip->size.x = 0;
    fullSkipTouch = 0;
}

void UICinematic::PauseDialogFrames() {
    pauseDialogFrames = true;
    skipButton->SetActive(false);
}

void UICinematic::UnpauseDialogFrames() {
    pauseDialogFrames = false;
    skipButton->SetActive(true);
    // The slide had no time of its own, so the end of its dialogue is what moves the show on.
    NextFrame();
}

void CinematicDialog::OnCreate() {
    dialogs = this;
    HidePanel();
}

void CinematicDialog::CreateDialog(const std::vector<PortretDialogPart>& parts) {
    if (!dialogs || parts.empty()) return;
    dialogs->Open(parts);
    dialogs->ShowCurrent();
}

void CinematicDialog::SkipNext() {
    DropLine();
    ShowCurrent();
}

void CinematicDialog::ShowCurrent() {
    if (dialogParts.empty()) {
        // The panel is hidden before the slideshow goes on, because the next slide may open its
        // own dialogue in this same panel during the call below.
        HidePanel();
        return cinematicManager()->UnpauseDialogFrames();
    }
    const PortretDialogPart& line = dialogParts.front();
    const bool isRussian = SettingsPackage::Load().lang != 0;
    ShowLine(line, isRussian ? line.name_rus : line.name_eng, isRussian ? line.replica_rus : line.replica_eng);
}

void MotionCinematic::OnStart() {
    if (useStartParams) {
        Owner().SetLocalPosition(Owner().LocalPosition() + startPosition);
        Owner().SetLocalScale(startScale);
    }
    // Measured from the shifted start: at x = 2, a `startPosition` of -1 and an `offset` of 3 move
    // the object from 1 to 4.
    destination = Owner().LocalPosition() + offset;
}

void MotionCinematic::OnFrame() {
    const float pace = Time::Delta() / kMotionTime;
    // Each frame covers a share of the way that is left, so the motion starts fast and slows down.
    // At speed 1, a frame of 0.06 seconds covers 1 percent of it.
    Owner().SetLocalPosition(Lerp(Owner().LocalPosition(), destination, positionSpeed * pace));
    Owner().SetLocalScale(Lerp(Owner().LocalScale(), scale, scaleSpeed * pace));
}

DESCRIBE(UICinematic::UICinemaText, FIELDS(frame, skipTime));
DESCRIBE(UICinematic::UICinemaObjectToggle, FIELDS(toggleObject, setToEnabled));
DESCRIBE(UICinematic::UICinemaSlide, FIELDS(frame, skipTime, toggleObjects, textFrames, useDialogSystem, dialog));
DESCRIBE(UICinematic, FIELDS(sliders, skipButton, nextLevel, blackMask),
         STATE(curSlider, curTextFrame, canControl, inited, pauseDialogFrames, freezeControlls), STATICS(manager),
         METHODS(SkipAllTouchOn, SkipAllTouchOff, SkipAll, SkipNextFrame, NextFrame, NextTextFrame, PauseDialogFrames,
                 UnpauseDialogFrames, StartNextLevel));
DESCRIBE(CinematicDialog, BASE(PortraitPanel), STATICS(dialogs), METHODS(SkipNext));
DESCRIBE(MotionCinematic, FIELDS(useStartParams, startPosition, startScale, offset, scale, positionSpeed, scaleSpeed));

}  // namespace game
