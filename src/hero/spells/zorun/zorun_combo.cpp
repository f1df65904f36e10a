/*
 * Plays Zorun's three blows, each a swing that names the method landing it. The first two go
 * through LandPunch and the third deals the finisher, but all find their victims with
 * ReachWithFists. A blow shows one flash at the fist, however many enemies it strikes, and only if
 * FinishHit reports true.
 */
#include "hero/spells/zorun/zorun_combo.h"

#include "enemies/enemy.h"
#include "hero/character_ability.h"

namespace game {

using namespace engine;
using enum Character::CharacterState;

DESCRIBE(ZorunCombo, BASE(ComboSpell),
         FIELDS(firstDamage, lastDamage, effectPoint, rightPoint01, rightPoint02, rightPoint03, leftPoint01,
                leftPoint02, leftPoint03),
         METHODS(LatePunch1, LatePunch2, LatePunch3));

// Any number outside 1 to 3 starts no blow.
void ZorunCombo::StartBlow(int number) {
    if (number == 1) ComboPunch1();
    if (number == 2) ComboPunch2();
    if (number == 3) ComboPunch3();
}

// Here the hit lands at 0.2 of a swing of 0.25, so little of the swing is left after it.
void ZorunCombo::ComboPunch1() {
    Swing({.state = SpellID4, .animation = "Hand Fight Right", .hit = "LatePunch1", .hitDelay = 0.2f, .length = 0.25f});
}

void ZorunCombo::ComboPunch2() {
    Swing({.state = SpellID5, .animation = "Hand Fight Left", .hit = "LatePunch2", .hitDelay = 0.4f, .length = 0.5f});
}

void ZorunCombo::ComboPunch3() {
    Swing({.state = SpellID6, .animation = "Apercord", .hit = "LatePunch3", .hitDelay = 0.4f, .length = 0.5f});
}

void ZorunCombo::LatePunch1() {
    LandPunch(Ahead(rightPoint01, leftPoint01));
}

void ZorunCombo::LatePunch2() {
    LandPunch(Ahead(rightPoint02, leftPoint02));
}

// Unlike the first two blows, this one takes no part in the count towards a stun.
void ZorunCombo::LatePunch3() {
    const Victims victims = ReachWithFists();
    for (const Ref<Enemy>& enemy : victims.enemies) DealFinisher(*enemy, lastDamage);
    if (FinishHit(victims, "ComboDamage")) PushEffect(Ahead(rightPoint03, leftPoint03));
}

void ZorunCombo::LandPunch(const GameObject& flashAt) {
    const Victims victims = ReachWithFists();
    // Counted once for each punch, before the loop, so a punch that meets nobody counts as well.
    const bool stuns = CountTowardsStun();
    for (const Ref<Enemy>& enemy : victims.enemies) {
        enemy->TakeDamagePunch(Empowered(firstDamage));
        if (stuns) StunInPlace(*enemy);
    }
    if (FinishHit(victims, "ComboDamage")) PushEffect(flashAt);
}

// With a Rage level above zero, the ability's value replaces the usual reach and is not added to
// it: a value of 3 gives a call of Reach(3, 3).
ComboSpell::Victims ZorunCombo::ReachWithFists() {
    const bool isEnraged = CharacterAbility::LevelInRun(AbilityType::Zorun_Rage) > 0;
    const float radius = isEnraged ? CharacterAbility::GetAbilityValue(AbilityType::Zorun_Rage) : kUsualReach;
    return Reach(radius, radius);
}

// The angle is the point's own local one, so tilting a point in its parent tilts the flash of that
// blow.
void ZorunCombo::PushEffect(const GameObject& pos) const {
    effectPoint.Create({.position = pos.Position(), .angle = pos.LocalAngle()});
}

}  // namespace game
