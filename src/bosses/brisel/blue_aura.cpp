// Brisel's blue aura: at first a respite that only costs energy, and in the hard stage a storm.

#include <algorithm>
#include <utility>

#include "bosses/brisel/attacks.h"
#include "bosses/brisel/bird.h"
#include "bosses/brisel/brisel.h"
#include "enemies/conditions.h"
#include "world/hero_contact.h"

namespace game {

using namespace engine;

namespace {

constexpr int kLifeCrateSpread = 5;
/// How far below the columns the two kinds of crate appear.
constexpr float kLifeCrateDrop = 1;
constexpr float kCrateDrop = 4;
constexpr float kCratesAfterBlast = 3.5f;
// Keeps the first root this far to the left of Brisel.
constexpr float kFirstRootGap = 2;

}  // namespace

// HardStage never turns false again, so once the storm has begun, the energy burn and the life
// crates do not return.
void BossBrisel::RunBlueAura() {
    if (HardStage()) return RunStorm();
    BurnEnergy();
    DropLifeCrate();
}

// The burn counter has to restart along with auraTime, or the next burns would be missed. With no
// delay left, the next storm begins with its warning and its blast in the same step.
void BossBrisel::ExitAura03() {
    energyBurnCounter = 0;
    delayToBlast = 0;
    speechBlast = false;
}

void BossBrisel::BurnEnergy() {
    if (!Ticks(energyBurnCounter, energyBurnRange)) return;
    // The cost grows with the count: with a range of 5 it is 5, 10, then 15, times
    // energyBurnMultiply.
    Hero().CutEnergy(RoundToInt(energyBurnRange * static_cast<float>(energyBurnCounter) * energyBurnMultiply));
    AttachEffect(energyBurnEffect, Hero());
    PlayShot("BlueAura", false);
}

void BossBrisel::DropLifeCrate() {
    const auto slot = std::ranges::find_if(lifeCrates, [](const Ref<Enemy>& crate) { return !crate; });
    // One empty slot is filled per step. While all crates exist, nothing falls.
    if (slot == lifeCrates.end()) return;
    const float aside = static_cast<float>(Random::Range(-kLifeCrateSpread, kLifeCrateSpread));
    *slot = lifeCrate.CreateAt({Hero().Position().x + aside, maxBlastY - kLifeCrateDrop});
}

void BossBrisel::RunStorm() {
    delayToBlast -= Time::Delta();
    // The exchange runs only once the delay is short enough; done earlier, it would use up the
    // warning. RootInvoke clears the flag, so with the default times the warning comes about two
    // seconds after the last blast, when the roots start.
    if (delayToBlast < delayToSpeechBlast && !std::exchange(speechBlast, true)) {
        CreateSpeech();
        PlayShot("Blast", false);
        ThrowCrates();
    }
    if (delayToBlast <= 0) Blast();
}

void BossBrisel::Blast() {
    PlayShot("BlastStart", false);
    SetAnimation("Spell1");
    delayToBlast = timeToBlast;
    StartRoutine(RootInvoke(timeToRootAfterBlast));
    // The method is called by its name, so renaming it means changing this string too.
    CallAfter("ThrowCrates", kCratesAfterBlast);
    for (const Ref<BriselGorvBird>& bird : birds) {
        if (bird) bird->timeSlowBirds = timeSlowBirds;
    }
    // Ten steps give twenty columns, from ten ranges left of the hero to nine right, with one
    // right above him.
    for (int step = -blastSteps; step < blastSteps; ++step) {
        BriselBlast& column =
            *blastPreff.CreateAt({Hero().Position().x + blastRange * static_cast<float>(step), maxBlastY});
        column.damage = blastDamage;
        column.blastCount = blastCount;
    }
}

void BossBrisel::ThrowCrates() {
    for (int i = 0; i < cratesCount; ++i) {
        const float aside = Random::Range(-cratesFallXRandom, cratesFallXRandom);
        cratePreff.CreateAt({Hero().Position().x + aside, maxBlastY - kCrateDrop});
    }
}

Routine BossBrisel::RootInvoke(float time) {
    co_await Seconds(time);
    speechBlast = false;
    // Death is the one thing checked here, so a change of aura does not stop the row. Fifteen
    // roots half a second apart outlast the default four seconds between blasts, so rows can
    // overlap.
    for (int step = 0; step < rootSteps && !isDead; ++step) {
        while (IsPlaySuspended()) co_await NextFrame();
        PlayShot("Roots", false);
        // With the default range the roots rise 2, 3, 4 and finally 16 units to her left.
        const float x = Position().x - rootRange * static_cast<float>(step) - kFirstRootGap;
        rootPreff.CreateAt({x, minRootY})->SetDamage(rootDamage);
        co_await Seconds(rootPerRootDelay);
    }
}

}  // namespace game
