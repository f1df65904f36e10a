// What holds for every spell: when it lands, what it costs and does, and that the hero is himself again afterwards.

#include "hero/spells/char_spell.h"
#include "hero/spells/spell_test.h"
#include "interface/hud/spell_button.h"

namespace game {
namespace {

// What one spell is expected to do. Times are in seconds from the press of the key, and a positive
// energy change is a gain, as with the plain blows on J.
struct Cast {
    const char* name;
    CharChoice::Char hero;
    const char* key;
    int energyBefore;
    // How far from the hero the enemy is put, on the side that he faces.
    float enemyAt;
    /// When the energy changes hands, and by how much.
    float landsAt;
    int energyChange;
    int damage;
    float stun;
    /// Letting go before the landing calls it off.
    bool needsHolding;
};

using enum CharChoice::Char;

constexpr Cast kCasts[] = {
    {"ZorunRam", ZORUN, "L", 50, 7, 0.4f, -20, 16, 0, true},  {"SiviCut", SIVI, "J", 0, 1.2f, 0.25f, 5, 7, 0, false},
    {"SiviKick", SIVI, "L", 50, 1.2f, 0.3f, -8, 0, 4, true},  {"SiviPike", SIVI, "I", 54, 4, 0.4f, -15, 22, 0, true},
    {"DovanKick", DOVAN, "J", 0, 1.2f, 0.3f, 5, 7, 2, false}, {"DovanShot", DOVAN, "L", 50, 4, 0.4f, -8, 13, 0, false},
    {"DovanVoid", DOVAN, "I", 50, 4, 1, -45, 48, 0, true},
};

class CastingTest : public SpellTest, public testing::WithParamInterface<Cast> {
protected:
    // The energy is looked at this long before and after the landing. For a spell that lands at
    // 0.4 that is at 0.35 and 0.45.
    static constexpr float kMargin = 0.05f;
};

TEST_P(CastingTest, LandsOnTimeOnEitherSide) {
    const Cast& cast = GetParam();
    Choose(cast.hero);
    for (const bool facesLeft : {false, true}) {
        SCOPED_TRACE(facesLeft ? "left" : "right");
        // He turns before the enemy is placed, so that it stands in front of him on either side.
        Hero().Flip(facesLeft);
        Hero().SetEnergy(cast.energyBefore);
        const Foe imp = Imp(cast.enemyAt);

        Press(cast.key);
        Wait(cast.landsAt - kMargin);
        EXPECT_EQ(Hero().energy, cast.energyBefore);
        EXPECT_EQ(Lost(imp), 0);
        Wait(2 * kMargin);
        EXPECT_EQ(Hero().energy, cast.energyBefore + cast.energyChange);
        // The time left may have run below zero, which counts as no stun.
        EXPECT_NEAR(std::max(imp->stunTime, 0.0f), cast.stun, 0.1);
        Release(cast.key);

        Wait(2);
        // Damage is compared only now, since a shot or a series of hits goes on after the energy
        // has changed hands.
        EXPECT_EQ(Lost(imp), cast.damage);
        EXPECT_EQ(Hero().health, Hero().maxHealth);
        EXPECT_TRUE(Hero().IsAnimation("Idle"));
        // The other side must start with no enemy left from this one.
        imp->Owner().Destroy();
    }
}

TEST_P(CastingTest, AnEarlyReleaseOrAStunCostsNothingUnlessTheBlowGoesOn) {
    const Cast& cast = GetParam();
    Choose(cast.hero);
    Hero().SetEnergy(cast.energyBefore);
    const Foe imp = Imp(cast.enemyAt);

    Press(cast.key);
    Wait(0.1f);
    EXPECT_EQ(Hero().activeSpell->charButtonHandler->holdHint->IsActive(), cast.needsHolding) << "the button says so";
    // The stun comes 0.1 seconds after the press, before even the quickest spell lands at 0.25, so
    // it breaks off both kinds.
    Hero().SetStun(0.5f);
    Release(cast.key);
    Wait(2);
    EXPECT_EQ(Hero().energy, cast.energyBefore);
    EXPECT_EQ(Lost(imp), 0);

    // Without a stun, a release this early calls off only the spells that need holding. SiviPike
    // stays at 54, while DovanShot goes on and takes 50 to 42.
    Hold(cast.key, 0.1f);
    Wait(2);
    EXPECT_EQ(Hero().energy, cast.energyBefore + (cast.needsHolding ? 0 : cast.energyChange));
    EXPECT_EQ(Lost(imp), cast.needsHolding ? 0 : cast.damage);

    Hold("A", 0.5f);
    EXPECT_LT(Hero().Position().x, -2) << "the hero is free to run again";
}

TEST_P(CastingTest, CanBeCastOutOfARun) {
    const Cast& cast = GetParam();
    // This leaves out the spells that land without holding. DovanShot is one of them, and it
    // cannot be cast on the move at all.
    if (!cast.needsHolding) return;
    Choose(cast.hero);
    Hero().SetEnergy(cast.energyBefore);
    Run("key down D\n wait 0.3");
    Hold(cast.key, cast.landsAt + kMargin);
    EXPECT_EQ(Hero().energy, cast.energyBefore + cast.energyChange);
}

// The spell's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Spells, CastingTest, testing::ValuesIn(kCasts),
                         [](const auto& cast) { return cast.param.name; });

}  // namespace
}  // namespace game
