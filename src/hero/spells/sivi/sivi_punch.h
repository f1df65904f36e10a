#pragma once

#include "hero/spells/timed_spell.h"

namespace game {

class SiviPunchBullet;

/// Sivi's kick, which does no damage but throws enemies up and away with a long stun.
/// In a survival run it also summons a sword of light.
class SiviPunch final : public TimedSpell {
public:
    float attackTime = 1;
    /// From the start to the landing.
    float punchDelay = 1;
    float cooldown = 0.5f;
    int stunTime = 5;
    engine::TemplateOf<SiviPunchBullet> punchBullet;
    /// Optional: the flash on each enemy kicked.
    engine::Template hitEffect;

    void TriggerOn() override;
    void LateSoundPunch();
    void LatePunch();

private:
    void SummonSword() const;
};

}  // namespace game
