/*
 * Fills the panel over a boss through static calls, which act on the one registered panel and
 * otherwise return at once. ShowBossHealth stores the boss's data and opens the panel,
 * UpdateBossHealth redraws the numbers, bar, face and name and moves the panel, and HideBossHealth
 * clears the data again.
 */
#include "interface/hud/boss_panel.h"

#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/settings/settings_data.h"
#include "foundation/smart_math.h"

namespace game {
using namespace engine;

namespace {

constexpr float kBarHeight = 17;

}  // namespace

void UIBossHealth::ShowBossHealth(const BossRoom::BossRoomData& bossData) {
    if (!currentBossHealth) return;
    inited = true;
    currentBossHealth->bossData = bossData;
    currentBossHealth->healthPanel->SetActive(true);
}

void UIBossHealth::HideBossHealth() {
    if (!currentBossHealth) return;
    inited = false;
    currentBossHealth->bossData = {};
    currentBossHealth->healthPanel->SetActive(false);
}

void UIBossHealth::UpdateBossHealth(int maxHealth, int curHealth, Vec2 position) {
    if (!currentBossHealth) return;
    // The health is held at 1 or more, so a boss with 500 at full health who has fallen to 0 still
    // reads "1/500".
    currentBossHealth->Draw(maxHealth, Clamp(curHealth, 1, maxHealth));
    currentBossHealth->healthRect->PlaceInWorld(position);
}

std::string UIBossHealth::GetStringByLang(const std::string& rus, const std::string& eng) {
    return SettingsPackage::Load().lang != 0 ? rus : eng;
}

/// A level that is left in mid-fight must not pass the flag on to the next.
void UIBossHealth::OnDestroy() {
    inited = false;
}

void UIBossHealth::Draw(int maxHealth, int curHealth) {
    const int percent = Truncate(SmartMath::Percent(static_cast<float>(maxHealth), static_cast<float>(curHealth)));
    bossHealth->text = fmt::format("{}/{}", curHealth, maxHealth);
    healthBar->size = {maxHealthLenght * 0.01f * static_cast<float>(percent), kBarHeight};
    ShowFace(percent);
}

void UIBossHealth::ShowFace(int percent) {
    // Without faces, the name and portrait keep what they last showed.
    if (bossData.bossFace.empty()) return;
    const auto* chosen = &bossData.bossFace.front();
    for (const auto& face : bossData.bossFace) {
        // The last entry that is not below the percentage wins, so the list has to run from high
        // to low. With entries at 100, 50 and 20, a boss at 40 percent gets the second. If none
        // qualifies, the first stays.
        if (face.health >= percent) chosen = &face;
    }
    bossName->text = GetStringByLang(chosen->bossName.rus, chosen->bossName.eng);
    bossPortreit->picture = chosen->face;
}

DESCRIBE(UIBossHealth, FIELDS(healthRect, healthPanel, bossPortreit, bossName, bossHealth, maxHealthLenght, healthBar),
         METHODS(ShowBossHealth, HideBossHealth, UpdateBossHealth), STATICS(currentBossHealth, inited));

}  // namespace game
