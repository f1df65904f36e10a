/*
 * Takes the player from a menu choice to a filled board, through a chain of callbacks. `Show`
 * checks the sign-in and then the connection, `LoadScores` asks the service, and `HandleScores`
 * fills the view, offers a retry or suggests playing survival. The chosen difficulty travels in a
 * field, since the later steps take no argument for it. Declining a question or giving up on the
 * connection ends at the main panel.
 */
#include "online/leaderboard/leaderboard_menu.h"

#include "foundation/settings/settings_data.h"
#include "foundation/text/fixed_texts.h"
#include "interface/menus/menu_layout.h"
#include "interface/menus/menu_panels.h"
#include "interface/menus/modal_window.h"
#include "online/callbacks.h"
#include "online/connection_gate.h"
#include "online/leaderboard/leaderboard_view.h"
#include "online/online_service.h"

namespace game {
using namespace engine;
using Difficult = CharChoice::Difficult;

namespace {

// The loading panel comes down here too, as giving up during the connection check skips
// `HandleScores`, which otherwise hides it.
void BackToMainPanel() {
    UILeaderBoard::HideLoading();
    UITotalMenuManager::OpenMenu(kMainPanel);
}

/// The other answer leads back to the main panel.
void Ask(srcTag question, srcTag yes, std::function<void()> onYes) {
    UIModalWindow::ShowModal([onYes](bool answer) { answer ? onYes() : BackToMainPanel(); }, FixedText(srcTag::LeaderB),
                             FixedText(question), FixedText(yes), FixedText(srcTag::menu),
                             SettingsPackage::Load().StrLang);
}

}  // namespace

void UIMenuLeaderboard::OnCreate() {
    leaderBoard->OnHideMenu();
}

void UIMenuLeaderboard::Show(Difficult difficult) {
    // Nothing is loaded without a sign-in. Retrying runs `Show` again with the same difficulty, so
    // the question returns until the player is signed in or goes back to the menu.
    if (!GooglePlayManager::isGoogleEnabled()) {
        return Ask(srcTag::googleConnect, srcTag::retry, WhileAlive(this, [this, difficult] { Show(difficult); }));
    }
    Log::Info("[LEADERBOARD] Call for {} leaderboard", difficult == Difficult::HARD ? "HARD" : "EASY");
    currentDifficult = difficult;
    UILeaderBoard::ShowLoading();
    UIAuthManager::OnConnectionCheck(WhileAlive(this, &UIMenuLeaderboard::LoadScores), BackToMainPanel);
}

void UIMenuLeaderboard::LoadScores() {
    platform::GameServices::Active().LoadScores(
        currentDifficult == Difficult::HARD ? LEADERBOARD_HARD() : LEADERBOARD_EASY(),
        WhileAlive(this, &UIMenuLeaderboard::HandleScores));
}

// No board means that the load failed; a board without scores is a valid answer and is handled
// apart from it.
void UIMenuLeaderboard::HandleScores(const std::optional<platform::Leaderboard>& board) {
    UILeaderBoard::HideLoading();
    if (!board) {
        Log::Warning("[Survival] Leaderboard has not been loaded!");
        // A plain check would pass, and the load would fail again and again with no way out.
        return UIAuthManager::OnConnectionLost(WhileAlive(this, [this] { Show(currentDifficult); }), BackToMainPanel);
    }

    Log::Info("[Survival] Loaded {} leaderboard positions!", board->scores.size());
    for (const platform::Score& score : board->scores) Log::Info("{}: {}", score.userId, score.value);
    // Opened from the menu, the view has no run time to show and nothing to run on closing.
    if (!board->scores.empty()) return UILeaderBoard::FillContent(currentDifficult == Difficult::HARD, *board, {}, "");
    leaderBoard->OnHideMenu();
    Ask(srcTag::notPassed, srcTag::ToSurv, [] { UITotalMenuManager::OpenMenu(kSurvivalChoicePanel); });
}

DESCRIBE(UIMenuLeaderboard, FIELDS(leaderBoard), STATE(currentDifficult), METHODS(OnShowEasy, OnShowHard));

}  // namespace game
