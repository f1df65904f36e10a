/*
 * Works out each frame how strong the aura of `BossBrisel::bossBrisel` is and hangs that number
 * over the hero, while a second component switches on the room object that belongs to the aura in
 * force. Both poll the boss and compare with what they saw last, so digits and objects are touched
 * only on a change.
 */
#include "bosses/brisel/displays.h"

#include <algorithm>

#include "bosses/brisel/brisel.h"
#include "engine/render/sprite.h"
#include "platform/device.h"

namespace game {

using namespace engine;

namespace {

constexpr int kStrongest = 100;

float Nearest(float value) {
    return static_cast<float>(RoundToInt(value));
}

/// The strength of an aura that strikes every `range` seconds.
int StrengthOfStrikes(float seconds, float range, float bonus) {
    // Time counts in whole ranges: 7 seconds with a range of 3 give 2 strikes, so 6. A bonus of 2
    // makes 8, and the line below returns 7. The cap comes before the subtraction, so the result
    // lies between 0 and 99.
    const float grown = Nearest(Nearest(seconds / range) * range);
    return std::max(std::min(RoundToInt(grown + bonus), kStrongest) - 1, 0);
}

int StrengthOfAura(BossBrisel& boss) {
    const float seconds = Nearest(boss.auraTime);
    if (boss.auraID == BossBrisel::kStone) return RoundToInt(boss.StoneResistance(seconds));
    if (boss.auraID == BossBrisel::kBlack) {
        const float rate = boss.HardStage() ? boss.damageHardRate : 1;
        return StrengthOfStrikes(seconds, boss.damageRange, rate * boss.damageMultiply);
    }
    return boss.HardStage() ? 0 : StrengthOfStrikes(seconds, boss.energyBurnRange, boss.energyBurnMultiply);
}

}  // namespace

DESCRIBE(BriselNumbers, BASE(DigitRow), FIELDS(numbersList, auraColors), STATICS(briselNumbers),
         METHODS(UpdateNumbers));

int BriselNumbers::auraID() {
    return BossBrisel::bossBrisel ? BossBrisel::bossBrisel->auraID : BossBrisel::kStone;
}

void BriselNumbers::OnFrame() {
    if (!BossBrisel::bossBrisel) return Owner().Destroy();
    BossBrisel& boss = *BossBrisel::bossBrisel;
    numbersList->SetActive(boss.auraID != BossBrisel::kBlue || !boss.HardStage());

    const int value = StrengthOfAura(boss);
    // The aura is compared as well, because two auras can share a strength but differ in colour.
    if (value != lastValue || boss.auraID != lastAura) {
        lastValue = value;
        lastAura = boss.auraID;
        UpdateNumbers();
    }
    FollowHero();
}

void BriselNumbers::UpdateNumbers() {
    DrawDigits();
    for (const Ref<Sprite>& digit : nums) digit->color = auraColors.at(auraID());
}

DESCRIBE(BriselAuraSwitch, FIELDS(auraObjects));

void BriselAuraSwitch::OnCreate() {
    if (platform::Device::IsPhone()) Owner().SetActive(false);
}

void BriselAuraSwitch::OnPhysicsStep() {
    const Ref<BossBrisel> boss = BossBrisel::bossBrisel;
    if (boss && boss->auraID != lastAuraID) Show(boss->auraID);
}

void BriselAuraSwitch::Show(int aura) {
    lastAuraID = aura;
    // `kNoAura` equals no index, so passing it switches every object off.
    for (int index = 0; index < std::ssize(auraObjects); ++index) auraObjects[index]->SetActive(index == aura);
}

}  // namespace game
