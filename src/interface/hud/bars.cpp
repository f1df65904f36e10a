/*
 * Turns the hero's health, energy or cold into the width of a slider. The static calls reach their
 * meter through its shared `bar` and do nothing while that is empty. Health and energy also need
 * an active hero, who supplies the maximum.
 */
#include "interface/hud/bars.h"

#include "engine/ui/box.h"
#include "hero/character.h"

namespace game {
using namespace engine;

namespace {

constexpr int kFullyFrozen = 100;

}  // namespace

void HudBar::Draw(int value, int maximum) {
    const Vec2 full = fullSize->size;
    // The fraction is dropped: 33 of 100 on a box 50 wide gives 16, not 16.5. A maximum of 0 or
    // less gives an empty slider instead of a division by zero.
    const int width = maximum > 0 ? Truncate(full.x / static_cast<float>(maximum) * static_cast<float>(value)) : 0;
    slider->size = {static_cast<float>(width), full.y};
}

void UIHealthBar::UpdateBar(int value) {
    if (bar && Character::activeCharacter) bar->Draw(value, Character::activeCharacter->maxHealth);
}

void UIEnergyBar::UpdateBar(int value) {
    if (bar && Character::activeCharacter) bar->Draw(value, Character::activeCharacter->maxEnergy);
}

void UIFreezingLevel::UpdateBar(int value) {
    if (bar) bar->Draw(value, kFullyFrozen);
}

void UIFreezingLevel::Show() {
    if (bar) bar->freezingBar->SetActive(true);
}

DESCRIBE(HudBar, FIELDS(fullSize, slider));
DESCRIBE(UIHealthBar, BASE(HudBar), METHODS(UpdateBar), STATICS(bar));
DESCRIBE(UIEnergyBar, BASE(HudBar), METHODS(UpdateBar), STATICS(bar));
DESCRIBE(UIFreezingLevel, BASE(HudBar), FIELDS(freezingBar), METHODS(UpdateBar, Show), STATICS(bar));

}  // namespace game
