#pragma once

#include "engine/render/picture.h"
#include "hero/spells/thrown_spell.h"

namespace game {

/// Sivi's ultimate, two casts on one control: a field of flames when she can afford it, and a thrown pike otherwise.
/// `energyUsage` only greys the button, so it should be the cost of the pike.
class FireUltimate final : public ThrownSpell {
public:
    /// The length of the pike's cast.
    float animationPike = 0;
    int energyUsage_PikeThrow = 0;
    float pikeDamage = 10;
    engine::TemplateOf<TargetedBullet> pikePref;

    /// The length of the flames' cast.
    float animationFlame = 0;
    int enegryUsage_FireUltimate = 0;
    float flameDelay = 1;
    engine::Template flameSpawner;

    /// The button's icons for the pike and for the flames.
    engine::Picture firstUltimate;
    engine::Picture secondUltimate;

    void RefreshSpell() override;
    void TriggerOn() override;
    void TriggerOff() override;
    void BreakAll() override;

    void CastFlameUltimate();
    void CastPikeThrow();
    void LateSound();
    void LateFlames();
    void LateThrow() override;

private:
    void OnEnded() override;
};

}  // namespace game
