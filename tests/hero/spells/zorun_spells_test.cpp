#include "hero/spells/spell_test.h"
#include "hero/spells/zorun/zorun_flight.h"
#include "hero/spells/zorun/zorun_ultimate.h"

namespace game {
namespace {

using namespace engine;

class ZorunSpellTest : public SpellTest {
protected:
    void SetUp() override { Choose(Char::ZORUN); }

    static ZorunUltimate& Aura() { return *FindFirst<ZorunUltimate>(); }
};

TEST_F(ZorunSpellTest, TheRamPassesOverAHiddenEnemyAndHurtsAllAroundItsTarget) {
    // The wall at x = 2 hides the imp at 4, so the ram must turn round and take the one at -4.
    Spawn("tag: Ground\nBoxCollider: {size: [0.4, 6]}", {2, 3});
    const Foe hidden = Imp(4);
    const Foe target = Imp(-4);
    const Foe bystander = Imp(-8);
    Hold("L", 0.6f);

    EXPECT_FALSE(Hero().facedRight());
    EXPECT_NEAR(Hero().Position().x, -4, 0.1);
    EXPECT_EQ(Lost(hidden), 0);
    EXPECT_EQ(Lost(target), 16);
    EXPECT_EQ(Lost(bystander), 16);
}

TEST_F(ZorunSpellTest, TheRamSeesShortEnemiesAndLandsInPlaceWhenItsTargetIsGone) {
    const Ref<GameObject> quillback =
        Spawn("extends: enemy_ranger\nCapsuleCollider: {size: 1, offset: [0, -0.25]}", {7, 0.77f});
    Wait(0.1f);
    Run("key down L\n wait 0.2");
    EXPECT_TRUE(FindFirst<ZorunFlight>()->target == quillback->Get<Enemy>());
    // The target vanishes during the ram. He comes down where he started, and the 20 energy is
    // still spent.
    quillback->Destroy();
    Wait(0.4f);
    EXPECT_NEAR(Hero().Position().x, 0, 0.1);
    EXPECT_EQ(Hero().energy, 80);
}

TEST_F(ZorunSpellTest, ARamLetGoOfBeforeItLandsStillCoolsDown) {
    const Foe imp = Imp(4);
    Hold("L", 0.1f);
    // The first ram was dropped before landing and cost nothing, but its cooldown refuses this
    // one.
    Hold("L", 0.6f);
    EXPECT_EQ(Lost(imp), 0);
    EXPECT_EQ(Hero().energy, 100);

    Wait(1.5f);
    Hold("L", 0.6f);
    EXPECT_EQ(Lost(imp), 16);
    EXPECT_EQ(Hero().energy, 80);
}

TEST_F(ZorunSpellTest, TheAuraBurnsOnThroughReleaseStunAndTheDeathsThatItCauses) {
    const Foe frail = Imp(1, 1);
    const Foe near = Imp(-2.3f);
    const Foe far = Imp(2.7f);
    // The first pulse takes 3 from the imp at 2.3 and kills the frail one. The energy is still
    // whole here; 50 is taken later, in spite of the release and the stun.
    Hold("I", 0.1f);
    EXPECT_TRUE(frail->isDead);
    EXPECT_EQ(Lost(near), 3);
    EXPECT_EQ(Hero().energy, 100);

    Hero().SetStun(0.2f);
    Wait(0.5f);
    EXPECT_EQ(Hero().energy, 50);
    EXPECT_TRUE(Aura().damageAura2->IsActive());

    Wait(5);
    // About 50 over the whole burn, give or take one pulse of 3. The imp at 2.7 is out of reach
    // throughout.
    EXPECT_NEAR(Lost(near), 50, 3);
    EXPECT_EQ(Lost(far), 0);
    EXPECT_FALSE(Aura().damageAura->IsActive() || Aura().damageAura2->IsActive());
}

TEST_F(ZorunSpellTest, HeRunsInsideTheAuraWithItsKeyStillDown) {
    Run("key down I\n wait 0.1\n key down D\n wait 0.6");
    EXPECT_TRUE(Hero().IsAnimation("Walk"));
    EXPECT_TRUE(Aura().damageAura->IsActive());
}

TEST_F(ZorunSpellTest, AMasteredDragonBurnsHarderAndStunsOnEverySecondPulse) {
    EnterRun();
    Learn(AbilityType::Zorun_Dragon, 5);
    const Foe imp = Imp(2);
    Press("I");
    // Stopping at each count separates the pulses: the first leaves the imp unstunned, the second
    // stuns it and brings the loss to 8.
    Run("until ZorunUltimate.fillerCounter == 1 1");
    EXPECT_LE(imp->stunTime, 0);
    Run("until ZorunUltimate.fillerCounter == 2 1");
    EXPECT_GT(imp->stunTime, 0);
    EXPECT_EQ(Lost(imp), 8);
}

}  // namespace
}  // namespace game
