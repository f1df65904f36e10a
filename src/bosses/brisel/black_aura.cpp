// Brisel's black aura: it bites the hero wherever he is, harder each time. Only a change of aura stops it.

#include "bosses/brisel/brisel.h"
#include "world/hero_contact.h"

namespace game {

using namespace engine;

void BossBrisel::RunBlackAura() {
    if (!Ticks(damageCounter, damageRange)) return;
    if (HardStage()) Hero().SetSilence(silenceTime);

    const float rate = HardStage() ? damageHardRate : 1;
    const int grown = RoundToInt(damageRange * static_cast<float>(damageCounter));
    Hero().CutHealth(Truncate(rate * damageMultiply * static_cast<float>(grown)), true);
    AttachEffect(damageEffect, Hero());
    PlayShot("BlackAura", false);
}

}  // namespace game
