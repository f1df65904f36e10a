/*
 * Shows the level's coins when UpdateCounter is called, but reads the banked coins afresh in each
 * physics step, so a change in the store needs no call.
 */
#include "interface/hud/coin_counter.h"

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "hero/character_ability.h"
#include "interface/hud/belongings.h"

namespace game {
using namespace engine;

void UICoinsCollector::UpdateCounter(int value) {
    if (!collector) return;
    collector->count->text = std::to_string(value);
    // A repeated value does not replay the animation.
    if (value != collector->lastCount) collector->anim->Play("Impact");
    collector->lastCount = value;
}

void UICoinsCollector::OnPhysicsStep() {
    // While the ability is enabled, the bank reads 0, whatever is stored.
    ownCoins->text = std::to_string(CharacterAbility::IsEnabled() ? 0 : BankedCoins());
}

DESCRIBE(UICoinsCollector, FIELDS(count, ownCoins, anim), METHODS(UpdateCounter), STATE(lastCount), STATICS(collector));

}  // namespace game
