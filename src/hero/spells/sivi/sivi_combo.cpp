/*
 * Plays a combo of three blows, each described by a table row that names the method landing it.
 * The first two share LandCut and differ in their sound, while the third deals the finisher. All
 * of them pass their victims to FinishHit, even when they reached nobody.
 */
#include "hero/spells/sivi/sivi_combo.h"

#include <array>

#include "enemies/enemy.h"

namespace game {

using namespace engine;
using enum Character::CharacterState;

DESCRIBE(SiviCombo, BASE(ComboSpell), FIELDS(firstDamage, lastDamage, hitEffect),
         METHODS(LatePunch1, LatePunch2, LatePunch3));

void SiviCombo::StartBlow(int number) {
    static constexpr std::array<Blow, 3> kBlows{{
        {.state = SpellID4, .animation = "Smal Sword Attack", .hit = "LatePunch1", .hitDelay = 0.25f, .length = 0.3f},
        {.state = SpellID5, .animation = "Pike attack", .hit = "LatePunch2", .hitDelay = 0.45f, .length = 0.5f},
        {.state = SpellID6, .animation = "Sword Attack", .hit = "LatePunch3", .hitDelay = 0.35f, .length = 0.75f},
    }};
    // Blows are numbered from 1 to 3 and rows from 0, so blow 2 reads row 1: the pike, landing
    // 0.45 into a swing of 0.5.
    Swing(kBlows[number - 1]);
}

void SiviCombo::LatePunch1() {
    LandCut("ComboDamage1");
}

void SiviCombo::LatePunch2() {
    LandCut("ComboDamage2");
}

void SiviCombo::LatePunch3() {
    fireCount = 0;
    const Victims victims = Reach();
    for (const Ref<Enemy>& enemy : victims.enemies) {
        DealFinisher(*enemy, Empowered(lastDamage));
        hitEffect.CreateAt(enemy->Position());
    }
    FinishHit(victims, "ComboDamage3");
}

void SiviCombo::LandCut(const std::string& hitSound) {
    const Victims victims = Reach();
    // Asked once for the whole cut and outside the loop, so three enemies in reach count as one
    // cut and share its answer.
    const bool stuns = CountTowardsStun();
    for (const Ref<Enemy>& enemy : victims.enemies) {
        if (stuns) StunInPlace(*enemy);
        enemy->TakeDamagePunch(Empowered(firstDamage));
        hitEffect.CreateAt(enemy->Position());
    }
    FinishHit(victims, hitSound);
}

}  // namespace game
