/*
 * Plays Sivi's sword chain on J, her kick on L and her ultimate on I, and measures what the imps
 * lose, how long they are stunned and what she pays. Story cases stay in the yard, while cases
 * about abilities call EnterRun() and then Learn(). Most timings are chosen to fall just before or
 * just after the moment something happens, so changing a wait can change which blow is measured.
 */
#include "enemies/projectiles/targeted_bullet.h"
#include "engine/ui/image.h"
#include "hero/spells/sivi/fire_ultimate.h"
#include "hero/spells/sivi/flame_field.h"
#include "hero/spells/sivi/light_sword.h"
#include "hero/spells/spell_test.h"
#include "interface/hud/spell_button.h"

namespace game {
namespace {

using namespace engine;

class SiviSpellTest : public SpellTest {
protected:
    void SetUp() override { Choose(Char::SIVI); }
};

TEST_F(SiviSpellTest, HerChainEndsInAStunningCutAndIsEmpoweredInARun) {
    const Foe imp = Imp(1.2f);
    // J stays down for the whole chain. Two cuts of 7 have landed by 0.95 s without a stun, and
    // the third brings the loss to 26 by 1.35 s and does stun.
    Press("J");
    Wait(0.95f);
    EXPECT_EQ(Lost(imp), 7 + 7);
    EXPECT_LE(imp->stunTime, 0);
    Wait(0.4f);
    Release("J");
    EXPECT_EQ(Lost(imp), 7 + 7 + 12);
    EXPECT_GT(imp->stunTime, 1.5);

    Wait(2.5f);
    EnterRun(SurvivalBuff::Damage);
    for (const AbilityType ability :
         {AbilityType::Damage, AbilityType::Rage, AbilityType::Vampirism, AbilityType::Stun}) {
        Learn(ability, 5);
    }
    // Lost() counts from maxHealth, so refilling the imp starts the count again. The hero is set
    // below her maximum because a gain could not show on a full counter.
    imp->health = imp->maxHealth;
    Hero().SetHealth(50);
    Hero().SetEnergy(0);
    // Long enough for the first cut alone, which now takes 20 instead of 7 and stuns at once.
    Hold("J", 0.26f);
    EXPECT_EQ(Lost(imp), 20);
    EXPECT_GT(imp->stunTime, 1.5);
    EXPECT_EQ(Hero().health, 51);
    EXPECT_EQ(Hero().energy, 8);
}

TEST_F(SiviSpellTest, TheKickThrowsAnEnemyUpAndAwayAndSummonsNoSwordInTheStory) {
    const Foe imp = Imp(1.2f);
    Hold("L", 0.5f);
    EXPECT_GT(imp->Position().x, 1.8);
    EXPECT_GT(imp->Position().y, 1.5);
    EXPECT_FALSE(FindFirst<SiviPunchBullet>());
}

TEST_F(SiviSpellTest, InARunTheKickSummonsASwordThatFindsALivingTarget) {
    EnterRun();
    Learn(AbilityType::Sivi_Enchantress, 5);
    Hold("L", 0.5f);
    EXPECT_FALSE(FindFirst<SiviPunchBullet>()) << "there is nobody to aim at";
    Wait(1);

    const Foe first = Imp(6);
    Hold("L", 0.5f);
    // The second imp appears after the kick, and the first dies before the sword strikes. The
    // sword therefore has to choose a target again, and it does its 27 damage only after the first
    // 1.3 s.
    const Foe second = Imp(-7);
    first->Kill();
    Wait(1.3f);
    EXPECT_EQ(Lost(second), 0);
    Wait(0.8f);
    EXPECT_EQ(Lost(second), 12 + 15);
    EXPECT_GT(second->stunTime, 1);
}

TEST_F(SiviSpellTest, WithEnoughEnergyHerUltimateIsTheFieldOfFlames) {
    const Ref<FireUltimate> ultimate = FindFirst<FireUltimate>();
    // A reference, so both comparisons below read the picture that the button shows at that
    // moment.
    const Picture& icon = ultimate->charButtonHandler->image->picture;
    Hero().SetEnergy(55);
    const std::vector<Foe> inside = {Imp(3), Imp(1), Imp(-2)};
    const Foe outside = Imp(6.5f);
    EXPECT_TRUE(icon == ultimate->secondUltimate);

    // The energy is untouched at 0.55 s and gone at 0.65 s, so the cast pays between the two and
    // takes all 55.
    Run("key down I\n wait 0.55\n expect Character.energy == 55\n wait 0.1\n expect Character.energy == 0");
    Release("I");
    EXPECT_TRUE(icon == ultimate->firstUltimate);
    Wait(4);
    for (const Foe& imp : inside) {
        EXPECT_GT(Lost(imp), 0);
        // How many flames reach an imp is left open, but each takes 8: a loss of 16 or 24 passes,
        // 12 does not.
        EXPECT_EQ(Lost(imp) % 8, 0);
    }
    EXPECT_EQ(Lost(outside), 0);
    EXPECT_EQ(Hero().health, Hero().maxHealth);
    EXPECT_FALSE(FindFirst<SiviFlamesSpawner>() || FindFirst<TargetedBullet>());
}

TEST_F(SiviSpellTest, FlamesStillRiseFromAStripTooNarrowForTheirSpacing) {
    // A spacing of 50 cannot be kept within an offset of 1, yet a flame has to appear, and inside
    // the strip.
    Spawn("SiviFlamesSpawner: {flameBullet: sivi_flame, xOffset: 1, minOffset: 50}");
    Wait(0.1f);
    EXPECT_LE(std::abs(Number("AfterTimeSpawn.x")), 1);
}

TEST_F(SiviSpellTest, ThePikeGrowsWithItsAbilityAndBurstsOnAWallInFrontOfHer) {
    EnterRun();
    Learn(AbilityType::Sivi_Pike, 5);
    // Enough for exactly two throws, which is why the energy ends at 0 even though the second pike
    // hits nothing but the wall.
    Hero().SetEnergy(30);
    const Foe imp = Imp(4);
    Hold("I", 0.6f);
    Wait(0.5f);
    EXPECT_EQ(Lost(imp), 22 + 25);
    EXPECT_GT(imp->stunTime, 1);

    // The wall stands 0.36 from her, between her and the imp, whose loss must stay at 47.
    Spawn("tag: Ground\nBoxCollider: {size: [0.04, 4]}", Hero().Position() + Vec2{0.36f, 2});
    Hold("I", 0.6f);
    Wait(0.5f);
    EXPECT_EQ(Lost(imp), 22 + 25);
    EXPECT_EQ(Hero().energy, 0);
}

TEST_F(SiviSpellTest, APlainPikeThrowIsCalledOffByAReleaseOrAStunAndWorksInTheAir) {
    // A spell built here with known numbers: it costs 10 and throws 0.2 s after the key goes down.
    // Its points refer to the two children by name.
    const Ref<GameObject> spell = Spawn(R"(
PikeThrow: {keyCode: Spell04, energyUsage: 10, throwDelay: 0.2, pikePref: sivi_pike, rightPoint: Right, leftPoint: Left}
children: {Right: {at: [1, 1]}, Left: {at: [-1, 1]}}
)",
                                        Hero().Position());
    spell->SetParent(Hero().Owner());
    // Takes the last place in the hero's list and is initialized with her before a key is pressed.
    Hero().spellList.back() = spell->Get<CharSpell>();
    Hero().spellList.back()->Initialize(Hero());

    // Released 0.05 s before the throw is due; the wait then runs past that moment, so a late pike
    // would be counted.
    Hold("I", 0.15f);
    Wait(0.3f);
    EXPECT_EQ(Number("TargetedBullet.count"), 0) << "let go of before the throw";
    Run("key down I\n wait 0.1");
    Hero().SetStun(0.5f);
    Wait(0.3f);
    Release("I");
    Wait(0.3f);
    EXPECT_EQ(Number("TargetedBullet.count"), 0) << "stunned out of the throw";
    EXPECT_EQ(Hero().energy, 100);

    // In the air the key is held for 0.25 s, past the delay, so this throw is the first to be paid
    // for: 100 - 10 = 90.
    Run("key tap Space\n wait 0.1\n key down I\n wait 0.25");
    EXPECT_EQ(Hero().energy, 90);
    const Ref<TargetedBullet> pike = FindFirst<TargetedBullet>();
    EXPECT_TRUE(pike->BelongsToHero());
    EXPECT_NEAR(pike->Owner().Up().Angle(), 45, 0.1);
}

}  // namespace
}  // namespace game
