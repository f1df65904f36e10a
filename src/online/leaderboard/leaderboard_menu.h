/*
 * Declares the menu component, whose two public calls differ only in the difficulty that they pass
 * to one shared loading path.
 */
#pragma once

#include <optional>

#include "engine/core.h"
#include "hero/char_handler.h"
#include "platform/services/game_services.h"

namespace game {

class UILeaderBoard;

/// The main menu's way to the two survival boards.
class UIMenuLeaderboard : public engine::Component {
public:
    engine::Ref<UILeaderBoard> leaderBoard;
    // Set by `Show` and still needed when the scores arrive, for the heading and for a retry.
    CharChoice::Difficult currentDifficult = CharChoice::Difficult::EASY;

    void OnShowEasy() { Show(CharChoice::Difficult::EASY); }
    void OnShowHard() { Show(CharChoice::Difficult::HARD); }

private:
    void OnCreate() override;

    void Show(CharChoice::Difficult difficult);
    void LoadScores();
    void HandleScores(const std::optional<platform::Leaderboard>& board);
};

}  // namespace game
