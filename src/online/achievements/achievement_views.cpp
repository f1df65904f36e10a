/*
 * Draws achievements in two places: a pop-up card for one unlock, and a menu page that lists them.
 * Both pass the texts to a UIAchievementPanel through SetData, in the language read from the
 * stored settings. The page goes through Fill, which adds counters and progress and tints locked
 * icons.
 */
#include "online/achievements/achievement_views.h"

#include "engine/animation/animator.h"
#include "engine/ui.h"
#include "foundation/settings/settings_screen.h"
#include "interface/hud/boss_panel.h"
#include "online/achievements/achievements_base.h"

namespace game {
using namespace engine;

namespace {

constexpr int kRussian = 1;
constexpr float kPopUpTime = 5;
constexpr Color kLockedTint{0.42f, 0.38f, 0.52f};

/// "[3/10]" for each condition that is more than a single deed.
std::string Counters(const Achievement& achievement) {
    std::string counters;
    for (const auto& [condition, target] : achievement.conditions) {
        // A target of 0 or 1 gets no counter, as the filled bar already tells it.
        if (target < 2) continue;
        // The count is clamped for display only: a stored 14 against a target of 10 reads [10/10].
        counters +=
            fmt::format("<size='24'>[{}/{}]   </size>", std::clamp(achievement.Count(condition), 0, target), target);
    }
    return counters;
}

void Fill(UIAchievementPanel& panel, const Achievement& achievement, bool inRussian) {
    const std::string text = Counters(achievement) + "\n" + (inRussian ? achievement.rus_desc : achievement.eng_desc);
    // progress() runs to 100 and the bar takes a fraction, so 30 becomes 0.3.
    panel.SetData(achievement.unlocked ? achievement.icon : achievement.dis_icon,
                  inRussian ? achievement.rus : achievement.eng, text, achievement.progress() / 100);
    panel.icon->color = achievement.unlocked ? kWhite : kLockedTint;
}

}  // namespace

void UIAchievementPanel::SetData(const Picture& picture, const std::string& name, const std::string& text,
                                 float progress) {
    // The bar is optional; the other three references are not checked.
    if (loadBar) loadBar->SetFill(progress);
    icon->picture = picture;
    header->text = name;
    desc->text = text;
}

void UIAchievements::ShowAchievement(const Achievement& achievement) {
    const Ref<UIAchievements> popUp = uiAchievemnts;
    if (!popUp) return;
    // The settings screen is not there in a level or a cut-scene, so the stored choice decides.
    const bool inRussian = SettingsPackage::Load().lang == kRussian;
    // Drops the Hide still pending from an earlier card. Otherwise a card shown 3 seconds after
    // another would vanish after 2 seconds instead of 5.
    popUp->CancelCalls();
    popUp->achPanel->SetParent(UIBossHealth::inited ? popUp->placeInBossFight : popUp->place);
    popUp->achPanel->SetActive(true);
    popUp->achievementPanel->SetData(achievement.icon, inRussian ? achievement.rus : achievement.eng,
                                     inRussian ? achievement.rus_desc : achievement.eng_desc);
    popUp->animator->Play(popUp->inGame ? "ThrowAchievement" : "RiseAchievement");
    popUp->CallAfter("Hide", kPopUpTime);
}

void UIMenuAchievements::OnEnable() {
    // The list's size is the next free index, so rows are added until the lookup returns null.
    while (row && AchievementsBase::GetAchievement(static_cast<int>(achievementPanels.size()))) {
        achievementPanels.push_back(row.CreateUnder(rows));
    }

    const bool inRussian = SettingsPackage::Load().lang == kRussian;
    for (int index = 0; index < std::ssize(achievementPanels); ++index) {
        const Ref<UIAchievementPanel> panel = achievementPanels[index];
        // Entries stay in the list after their objects are destroyed below, so that each index
        // keeps matching its achievement.
        if (!panel) continue;
        const Achievement* achievement = AchievementsBase::GetAchievement(index);
        // A panel goes when its index has no achievement or when the achievement belongs to
        // another platform.
        achievement && achievement->IsRightPlatform() ? Fill(*panel, *achievement, inRussian)
                                                      : panel->Owner().Destroy();
    }
}

DESCRIBE(UIAchievementPanel, FIELDS(icon, header, desc, loadBar));
DESCRIBE(UIAchievements, FIELDS(achPanel, animator, achievementPanel, inGame, place, placeInBossFight), METHODS(Hide),
         STATICS(uiAchievemnts));
DESCRIBE(UIMenuAchievements, FIELDS(achievementPanels, row, rows));

}  // namespace game
