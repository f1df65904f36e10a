/*
 * Plays the shield spell against real quills, imps and a leaping enemy, then reads health, energy,
 * stun and cooldown. K raises the shield throughout. The parameterised cases run once for every
 * Bearer row, whose hero is chosen in SetUp, and their expected numbers come from that row. Quills
 * and imps are placed by the hero's position and facing, so he has to be turned or moved before
 * they are made.
 */
#include "enemies/projectiles/targeted_bullet.h"
#include "engine/ui/text.h"
#include "hero/spells/shield_spell.h"
#include "hero/spells/spell_test.h"

namespace game {
namespace {

using namespace engine;

class ShieldTest : public SpellTest {
protected:
    static constexpr int kQuillDamage = 6;

    static ShieldSpell& Guard() { return *FindFirst<ShieldSpell>(); }

    /// An enemy's quill, flying at the hero from in front.
    static Ref<TargetedBullet> Quill() {
        const Ref<GameObject> quill =
            FindTemplate("bullet_quill").CreateAt(Hero().Position() + Hero().Facing() * 3 + kUp);
        quill->SetUp(-Hero().Facing());
        // The template's damage is overwritten so that the loss expected from a returned quill is
        // known in advance.
        quill->Get<TargetedBullet>()->damage = kQuillDamage;
        return quill->Get<TargetedBullet>();
    }
};

TEST_F(ShieldTest, AQuillbackIsHurtByItsOwnQuill) {
    Choose(Char::SIVI);
    // Choose() has paused the enemies, and a paused ranger would not shoot.
    Enemy::PauseEnemyAction(false);
    Run("spawn enemy_ranger 4.5 0.77\n until TargetedBullet.count > 0 5");
    Hold("K", 1.2f);
    EXPECT_EQ(Hero().health, Hero().maxHealth);
    // This quill comes from the ranger itself and not from Quill(), so the ranger's own damage has
    // to equal the constant.
    EXPECT_EQ(Lost(FindFirst<Enemy>()), kQuillDamage);
}

// How the heroes' shields differ: cost is the energy one raise takes, and burns tells whether its
// pulse hurts enemies and whether a cooldown shows afterwards.
struct Bearer {
    const char* name;
    CharChoice::Char hero;
    int cost;
    bool worksInTheAir;
    bool burns;
};

class EveryShieldTest : public ShieldTest, public testing::WithParamInterface<Bearer> {
protected:
    void SetUp() override { Choose(GetParam().hero); }
};

TEST_P(EveryShieldTest, TurnsAProjectileBackOnEitherSide) {
    for (const bool facesLeft : {false, true}) {
        Hero().Flip(facesLeft);
        // Both passes start from 50, so a cost of 5 leaves 45 each time. The imp stands at 4.5,
        // beyond the quill's start at 3, where a returned quill can reach it.
        Hero().SetEnergy(50);
        const Foe imp = Imp(4.5f);
        Quill();
        Hold("K", 1);
        EXPECT_EQ(Hero().health, Hero().maxHealth);
        EXPECT_EQ(Lost(imp), kQuillDamage);
        EXPECT_EQ(Hero().energy, 50 - GetParam().cost);
        Wait(2.5f);
    }
}

TEST_P(EveryShieldTest, ComesDownByItselfOrOnReleaseAndThenCoolsDown) {
    Press("K");
    // The two checks fall 0.1 s before and 0.1 s after the shield's own end, with K still down, so
    // here it is not the release that lowers it.
    Wait(Guard().shieldTime - 0.1f);
    EXPECT_TRUE(Guard().shield->IsActive());
    Wait(0.2f);
    EXPECT_FALSE(Guard().shield->IsActive());
    EXPECT_TRUE(Hero().IsAnimation("Idle"));
    Release("K");
    Wait(Guard().cooldownShield);
    EXPECT_FALSE(Guard().UICooldown->Owner().IsActive());

    Hold("K", 0.1f);
    EXPECT_FALSE(Guard().shield->IsActive());
    EXPECT_TRUE(Hero().IsAnimation("Idle"));
    Hold("K", 0.5f);
    // The first two raises are paid for and the third falls into the cooldown: at a cost of 5 the
    // hero has lost 10, not 15.
    EXPECT_EQ(Hero().energy, Hero().maxEnergy - 2 * GetParam().cost) << "the third raise came too soon";
    EXPECT_EQ(Guard().UICooldown->Owner().IsActive(), GetParam().burns);
    if (GetParam().burns) {
        EXPECT_EQ(Guard().UICooldown->text, "3");
    }
}

TEST_P(EveryShieldTest, InTheAir) {
    Run("key tap Space\n wait 0.2\n key down K\n wait 0.1");
    ASSERT_EQ(Guard().triggered, GetParam().worksInTheAir);
    if (Guard().triggered) {
        EXPECT_EQ(Hero().GetState(), Character::CharacterState::SpellID2);
    }
    // K is never let go of, so a second later the hero is in SpellID1 whether or not the raise in
    // the air was refused.
    Wait(1);
    EXPECT_EQ(Hero().GetState(), Character::CharacterState::SpellID1);
}

TEST_P(EveryShieldTest, APulseHitsOnceForEachCircleAndOutlivesItsKills) {
    const Foe frail = Imp(0.4f, 1);
    const Foe inTwoCircles = Imp(0.75f);
    const Foe inOne = Imp(1.2f);
    const Foe behind = Imp(-0.5f);
    Hold("K", 0.1f);

    // With a pulse of 2, the imp at 0.75 loses 4, the one at 1.2 loses 2 and the one behind
    // nothing. The frail imp dies of the same pulse, which must still reach the others.
    const int pulse = GetParam().burns ? 2 : 0;
    EXPECT_EQ(frail->isDead, GetParam().burns);
    EXPECT_EQ(Lost(inTwoCircles), 2 * pulse);
    EXPECT_EQ(Lost(inOne), pulse);
    EXPECT_EQ(Lost(behind), 0);
    EXPECT_LE(inTwoCircles->stunTime, 0);
}

TEST_P(EveryShieldTest, StunsALeaperThatRushesIntoIt) {
    Enemy::PauseEnemyAction(false);
    const Foe leaper =
        Spawn("extends: enemy_hesta_fighter\nEnemyHestaFighter: {speed: 0, jumpSpellEnabled: false, disableDelay: 0}",
              {3, 0.77f})
            ->Get<Enemy>();
    // The frame limit turns a leaper that never reacts into a failed assertion instead of an
    // endless loop.
    for (int frame = 0; frame < 600 && !leaper->OnShieldReaction(); ++frame) RunFrames();
    ASSERT_TRUE(leaper->OnShieldReaction());

    Wait(0.6f);
    Hold("K", 1.2f);
    EXPECT_GT(leaper->stunTime, 1);
    EXPECT_FALSE(leaper->OnShieldReaction());
}

TEST_P(EveryShieldTest, OnlyZorunEatsProjectilesInARun) {
    EnterRun();
    Learn(AbilityType::Zorun_Eating, 2);
    // Made after EnterRun(), which moves the hero; a quill made earlier would be left behind in
    // the yard.
    const Ref<TargetedBullet> quill = Quill();
    Hold("K", 0.5f);

    const bool eats = GetParam().hero == Char::ZORUN;
    EXPECT_EQ(!quill, eats);
    // Eating gives back 2 at this level, so Zorun ends at 100 - 5 + 2 = 97.
    EXPECT_EQ(Hero().energy, Hero().maxEnergy - GetParam().cost + (eats ? 2 : 0));
}

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Spells, EveryShieldTest,
                         testing::Values(Bearer{"Zorun", CharChoice::Char::ZORUN, 5, false, true},
                                         Bearer{"Sivi", CharChoice::Char::SIVI, 4, true, false},
                                         Bearer{"Dovan", CharChoice::Char::DOVAN, 5, true, true}),
                         [](const auto& bearer) { return bearer.param.name; });

}  // namespace
}  // namespace game
