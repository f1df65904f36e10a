// Brisel's stone aura: hands rise under the hero, and she grows ever harder to hurt from afar.

#include <algorithm>

#include "bosses/brisel/brisel.h"
#include "bosses/damage_trigger.h"
#include "hero/character.h"

namespace game {

using namespace engine;

namespace {

// The ceiling for `StoneResistance`, however long the aura lasts.
constexpr float kFullResistance = 100;

}  // namespace

void BossBrisel::RunStoneAura() {
    delayToHandAttack -= Time::Delta();
    if (delayToHandAttack >= 0) return;
    delayToHandAttack = timeToHandAttack;
    RaiseHand(Hero().Position().x);
    if (HardStage()) StartRoutine(PushStoneHand());
}

// The hero's place is read after the wait, so the hand rises ahead of where he is by then. She may
// have died meanwhile, hence the check.
Routine BossBrisel::PushStoneHand() {
    co_await Seconds(timeToSecondHand);
    if (!isDead) RaiseHand(Hero().Position().x + Hero().Facing().x * stoneHandDistance);
}

void BossBrisel::RaiseHand(float x) {
    const Ref<GameObject> hand = stoneHandPreff.Create({.position = Vec2(x, minHandY), .angle = 0.0f});
    hand->GetInChildren<DamageTrigger>()->damage = stoneHandDamage;
    PlayShot("StoneHand", false);
}

// Grows in steps of `resistanceRange`: 7 seconds with a range of 3 round to 2 steps, so 6. With a
// multiplier of 2 and a hard rate of 1.5 that gives 18.
float BossBrisel::StoneResistance(float seconds) {
    const int steps = RoundToInt(seconds / resistanceRange);
    const int grown = RoundToInt(resistanceRange * static_cast<float>(steps));
    const float rate = HardStage() ? resistanceHardRate : 1;
    return std::min(rate * resistanceMultiply * static_cast<float>(grown), kFullResistance);
}

}  // namespace game
