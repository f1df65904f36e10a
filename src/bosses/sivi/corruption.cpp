/*
 * Runs the curse from countdown to pool. The buff ticks down, shows the seconds left, and at the
 * end notifies the boss through `BossSivi::sivi`; a pool reports itself to the same boss when it
 * starts. Pools and tracked enemies remove themselves if there is no boss.
 */
#include "bosses/sivi/corruption.h"

#include "bosses/sivi/sivi.h"
#include "enemies/conditions.h"
#include "engine/render/sprite.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 kOverhead{0, 2};

}  // namespace

DESCRIBE(SiviCorruptionBuff, FIELDS(renNumber, renShadow, riseTime, inited, riseEffect, numbers),
         METHODS(PushCorruption));

void SiviCorruptionBuff::Validate() const {
    if (numbers.empty()) throw ContentError("the countdown needs numbers");
}

void SiviCorruptionBuff::OnCreate() {
    riseEffect.CreateAt(Position());
}

void SiviCorruptionBuff::OnStart() {
    Owner().SetLocalPosition(kOverhead);
}

void SiviCorruptionBuff::OnFrame() {
    if (IsPlaySuspended()) return;
    riseTime -= Time::Delta();
    // With 2.4 seconds left this shows `numbers[3]`. The clamp covers times longer than the list,
    // and an `inited` curse that runs on below zero.
    const int shown = Clamp(Truncate(riseTime) + 1, 0, static_cast<int>(numbers.size()) - 1);
    renNumber->picture = renShadow->picture = numbers[shown];

    if (riseTime >= 0 || inited) return;
    PushCorruption();
    Owner().Destroy();
}

void SiviCorruptionBuff::PushCorruption() {
    if (BossSivi::sivi) BossSivi::sivi->PushCorruption();
}

DESCRIBE(SiviCorruptedWater);

void SiviCorruptedWater::OnStart() {
    if (!BossSivi::sivi) return Owner().Destroy();
    BossSivi::sivi->AddCorruptedWater(this);
}

DESCRIBE(BossSiviTrecker);

void BossSiviTrecker::OnPhysicsStep() {
    if (!BossSivi::sivi) Owner().Destroy();
}

}  // namespace game
