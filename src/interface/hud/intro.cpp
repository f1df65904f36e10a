#include "interface/hud/intro.h"

#include "engine/animation/animator.h"
#include "engine/ui.h"
#include "interface/menus/pause_manager.h"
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

/// The title is wider than the pause window, and would show round its sides: pausing ends it.
void UIIntro::OnFrame() {
    if (fieldPanel && fieldPanel->Owner().IsActiveSelf() && UIPauseManager::isPaused()) LateFlush();
}

void UIIntro::LateFlush() {
    fieldPanel->Owner().SetActive(false);
}

DESCRIBE(UIIntro, FIELDS(blackMask, fieldPanel, title), METHODS(LateFlush), STATICS(intro));

}  // namespace game
