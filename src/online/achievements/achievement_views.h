#pragma once

#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/render/picture.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

struct Achievement;

/// One achievement's picture, texts and progress bar.
class UIAchievementPanel : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> header;
    engine::Ref<engine::Text> desc;
    engine::Ref<engine::Image> loadBar;

    void SetData(const engine::Picture& picture, const std::string& name, const std::string& text, float progress = 0);
};

/// The pop-up that announces an unlock for a few seconds. It takes no presses.
class UIAchievements : public engine::Component {
public:
    static inline engine::Ref<UIAchievements> uiAchievemnts;

    engine::Ref<engine::GameObject> achPanel;
    engine::Ref<engine::Animator> animator;
    engine::Ref<UIAchievementPanel> achievementPanel;
    /// Chooses the entrance: thrown in, or rising gently.
    bool inGame = false;
    /// The card's usual place, and the one it takes while a boss's panel is up: that panel follows the boss along
    /// the top of the screen, but always stands above her, so the floor's band below is clear of it.
    engine::Ref<engine::GameObject> place;
    engine::Ref<engine::GameObject> placeInBossFight;

    /// Replaces the one that is showing.
    static void ShowAchievement(const Achievement& achievement);
    void Hide() { achPanel->SetActive(false); }

private:
    void OnCreate() override { uiAchievemnts = this; }
};

/// The menu's page of achievements, filled in each time it opens.
class UIMenuAchievements : public engine::Component {
public:
    /// One for each place of the list. Those that content leaves out are made from `row`, under `rows`.
    std::vector<engine::Ref<UIAchievementPanel>> achievementPanels;
    engine::TemplateOf<UIAchievementPanel> row;
    engine::Ref<engine::GameObject> rows;

private:
    void OnEnable() override;
};

}  // namespace game
