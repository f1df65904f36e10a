/*
 * Shows the survival counters, the countdown before play and the window that ends a level. The
 * controller calls static functions, which write to the instance that OnCreate registers; without
 * a running level the overlay removes itself. Winning and losing share ShowResult, which fills the
 * window and starts a countdown that OnFrame redraws. That countdown is for display: the change of
 * level is timed by the controller.
 */
#include "survival/survival_hud.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/ui.h"
#include "foundation/settings/settings_screen.h"
#include "foundation/sound/mixer.h"
#include "foundation/text/languages.h"
#include "online/leaderboard/leaderboard_view.h"
#include "online/waiting_text.h"
#include "survival/survival.h"

namespace game {
using namespace engine;

DESCRIBE(UISurvival,
         FIELDS(enemiesCounter, timerCounter, buffIcon, buffIcons, pauseBack, pauseTimer, countdownSound, winWindow,
                looseWindow, zorunWin, siviWin, dovanWin, zorunLoose, siviLoose, dovanLoose, totalTime, goldCounter,
                nextLevelTimer, goldPanel, buttonMenu, buttonRestart),
         METHODS(UpdatePauseTimer, RestartSurvival, ExitMenu), STATICS(survival));

void UISurvival::OnCreate() {
    survival = this;
    if (!Survival::isSurvivalLevel()) Owner().Destroy();
}

/// The controller is asked, because the scene's ability service learns of the bonus only later, in the set-up.
void UISurvival::OnStart() {
    const SurvivalBuff buff = Survival::instance ? Survival::instance->survivalBuff : SurvivalBuff::None;
    buffIcon->Owner().SetActive(buff != SurvivalBuff::None);
    // Picks the first icon whose name contains the name of the bonus. If none does, the picture
    // already set stays.
    const auto named = std::ranges::find_if(
        buffIcons, [buff](const Picture& icon) { return icon.Name().find(NameOf(buff)) != std::string::npos; });
    if (named != buffIcons.end()) buffIcon->picture = *named;
}

void UISurvival::OnFrame() {
    // Stops at zero, so the text holds its last number if the next load takes longer than the
    // delay.
    nextLevelTime = std::max(nextLevelTime - Time::Delta(), 0.0f);
    if (!nextLevelText.empty()) ShowNextLevelTime();
}

void UISurvival::UpdateValues(std::string enemiesCounter, std::string timerCounter) {
    if (!survival) return;
    survival->enemiesCounter->text = std::move(enemiesCounter);
    survival->timerCounter->text = std::move(timerCounter);
}

void UISurvival::UpdatePauseTimer(float timer) {
    if (!survival) return;
    survival->pauseBack->SetActive(timer > 0);
    if (timer <= 0) return;
    std::string text = FillIn(Translate(Phrase("survival.countdown")), RoundToInt(timer));
    // The sound goes with a change of the displayed number, not with each frame. From 5 the text
    // stays the same until the timer falls to about 4.5, and repeated calls with the same value
    // during a pause stay silent.
    if (text != survival->pauseTimer->text) TotalSound::PlayUI("Countdown", survival->countdownSound);
    survival->pauseTimer->text = std::move(text);
}

void UISurvival::ShowWin(CharChoice::Char character, int totalTime, float nextLevelTime, int goldCount) {
    if (!survival) return;
    const Ref<Animator> figure = OfHero(character, survival->zorunWin, survival->siviWin, survival->dovanWin);
    survival->ShowResult({survival->winWindow, figure, "survival.won_time", "survival.next_in"}, totalTime,
                         nextLevelTime, goldCount);
}

void UISurvival::ShowLoose(CharChoice::Char character, int totalTime, float nextLevelTime, int goldCount) {
    if (!survival) return;
    const Ref<Animator> figure = OfHero(character, survival->zorunLoose, survival->siviLoose, survival->dovanLoose);
    survival->ShowResult({survival->looseWindow, figure, "survival.lost_time", "survival.restart_in"}, totalTime,
                         nextLevelTime, goldCount);
}

void UISurvival::ShowResult(const Outcome& outcome, int seconds, float delay, int gold) {
    outcome.window->SetActive(true);
    outcome.figure->Owner().Parent()->SetActive(true);
    outcome.figure->Play("Rise");

    const int lang = SettingManager::GetLangID();
    goldCounter->text = std::to_string(gold);
    totalTime->text = FillIn(InTwoLanguages(outcome.totalTimeKey, lang), ScoreText(seconds));
    // The wording is kept with its placeholder unfilled, because the number is filled in anew
    // every frame. A text that is not empty is also what makes OnFrame start redrawing.
    nextLevelText = InTwoLanguages(outcome.countdownKey, lang);
    nextLevelTime = delay;
    ShowNextLevelTime();

    goldPanel->SetActive(true);
    for (const Ref<Text>& label : {goldCounter, totalTime, nextLevelTimer}) label->Owner().SetActive(true);
}

void UISurvival::ShowNextLevelTime() {
    // A delay of 3 shows 4 at first, then 3 once less than 2.5 seconds remain, and it ends on 1
    // rather than 0.
    nextLevelTimer->text = FillIn(nextLevelText, RoundToInt(nextLevelTime) + 1);
}

void UISurvival::RestartSurvival() {
    // Both buttons disappear before the request is passed on, so a second press cannot follow
    // while the first is being carried out.
    HideButtons();
    Survival::RestartSurvival();
}

void UISurvival::ExitMenu() {
    HideButtons();
    Survival::ExitMenu();
}

void UISurvival::HideButtons() {
    buttonMenu->SetActive(false);
    buttonRestart->SetActive(false);
}

}  // namespace game
