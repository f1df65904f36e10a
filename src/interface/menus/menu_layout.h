#pragma once

namespace game {

/// The panels that code opens, by their place in the main menu's list. The others are reached by buttons alone.
enum MenuPanel {
    kMainPanel = 0,
    kShopPanel = 1,
    kStoryMapPanel = 2,
    kInputSettingsPanel = 5,
    kSurvivalChoicePanel = 6,
    kSurvivalHeroPanel = 7,
    kLeaderboardChoicePanel = 8,
};

}  // namespace game
