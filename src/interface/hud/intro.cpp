#include "interface/hud/intro.h"

#include "engine/animation/animator.h"
#include "engine/ui.h"
#include "interface/hud/inventory.h"
#include "interface/menus/pause_manager.h"
#include "interface/results/death_panel.h"
#include "interface/results/level_info.h"
#include "online/analytics.h"

namespace game {
using namespace engine;

namespace {

constexpr float kShowTime = 4;

}  // namespace

void UIIntro::PushIntro() {
    if (!intro) return;
    if (const Ref<UILevelInfo> level = UILevelInfo::levelInfo) {
        GAInstance::SendEvent(fmt::format("Level_{}", level->levelID), "Statistics", "LevelStart", 1);
    }
    intro->Show(UILevelInfo::GetTitle(), true);
}

void UIIntro::PushIntro(int ID) {
    if (intro) intro->Show(fmt::format("{} {}", UILevelInfo::GetTitle(), ID), false);
}

void UIIntro::Show(std::string text, bool masked) {
    title->text = std::move(text);
    blackMask->SetEnabled(masked);
    fieldPanel->Owner().SetActive(true);
    fieldPanel->Play("Rise");
    CallAfter("LateFlush", kShowTime);
}

/// The title is wider than the pause window, the bag and the death panel, and would show round their sides and over
/// their headers: any of them ends it.
void UIIntro::OnFrame() {
    if (!fieldPanel || !fieldPanel->Owner().IsActiveSelf()) return;
    const Ref<UIDeathMessege> death = UIDeathMessege::deathMessege;
    if (UIPauseManager::isPaused() || UIGameInventory::IsActive() || (death && death->isTriggered)) LateFlush();
}

void UIIntro::LateFlush() {
    fieldPanel->Owner().SetActive(false);
}

DESCRIBE(UIIntro, FIELDS(blackMask, fieldPanel, title), METHODS(LateFlush), STATICS(intro));

}  // namespace game
