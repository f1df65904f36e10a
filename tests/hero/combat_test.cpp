/*
 * Plays out fights between the hero, who is steered by scripted keys, and dummies that stand still
 * and lose health. OpenRing opens the level and fixes the numbers of a blow, so it comes before
 * the dummies, which are placed relative to the hero. Ability levels go into the preferences and a
 * survival run into static members, and the tests of a run set up both before the first blow.
 */
#include "enemies/enemy.h"
#include "engine/physics/body.h"
#include "hero/character_ability.h"
#include "hero/follower.h"
#include "hero/spells/zorun/zorun_combo.h"
#include "platform/preferences.h"
#include "support/drawn_level_test.h"
#include "survival/survival.h"

namespace {

using namespace engine;
using namespace game;

class HeroCombat : public DrawnLevelTest {
protected:
    /// Zorun with blows of 5, 5 and 8 that cost 1, and a companion that keeps out of it.
    void OpenRing() {
        // Inside the bounds of a survival arena, outside which a run removes its enemies.
        OpenLevel({std::string(120, '.').append("P"), std::string(140, '#')},
                  "objects: {Abilities: {CharacterAbility: {}}}");
        // So long a delay keeps the companion from striking the dummies. The test of the companion
        // sets it back to 0.
        Follower::main->attackDelay = 1000;
        Hero().SetEnergy(50);
        // There is no such combo when the chosen hero is Sivi, and the ring then opens without it.
        if (const Ref<ZorunCombo> combo = FindFirst<ZorunCombo>()) {
            std::tie(combo->firstDamage, combo->lastDamage, combo->energyUsage) = std::tuple(5, 8, 1);
        }
    }

    // Places an enemy at a distance from the hero along x, negative for the left. With 1000 health
    // and no resistance, what is missing afterwards is the damage dealt.
    Ref<Enemy> PlaceDummy(float ahead) {
        const Ref<Enemy> enemy =
            FindTemplate("enemy_fighter").CreateAt(Hero().Position() + Vec2(ahead, 0.75f))->Get<Enemy>();
        enemy->health = enemy->maxHealth = 1000;
        enemy->damageResistance = 0;
        // Nothing may move the dummy, or the distances that the tests rely on would change between
        // blows.
        enemy->rb->SetSimulated(false);
        enemy->SetEnabled(false);
        enemy->FillMe();
        return enemy;
    }

    // Makes the run only if there is none yet, and switches its component off, since just its
    // difficulty and its buff are wanted.
    static void StartSurvival(CharChoice::Difficult difficulty, SurvivalBuff buff) {
        if (!Survival::instance) GameObject::Create("Run")->Add<Survival>();
        Survival::instance->SetEnabled(false);
        Survival::currentLevelID = 0;
        Survival::instance->currentDifficult = difficulty;
        CharacterAbility::SetSurvivalBuff(buff);
    }

    static void SetLevel(AbilityType type, int level) {
        platform::Preferences::SetInt(CharacterAbility::LevelKey(type), level);
    }

    void Punch() { Run("key tap J\n wait 0.6"); }
};

TEST_F(HeroCombat, TheChainIsTwoPunchesAndAStunningUppercut) {
    OpenRing();
    const Ref<Enemy> ahead = PlaceDummy(1.5f), behind = PlaceDummy(-1), far = PlaceDummy(1.8f);
    // Blows of 5, 5 and 8 take 1000 to 995, 990 and 982. The fourth is a first punch again and
    // leaves 977.
    for (const auto& [animation, health] :
         {std::pair{"Hand Fight Right", 995}, {"Hand Fight Left", 990}, {"Apercord", 982}, {"Hand Fight Right", 977}}) {
        Run("key tap J\n wait 0.1");
        EXPECT_TRUE(Hero().IsAnimation(animation)) << animation;
        Run("wait 0.5");
        EXPECT_EQ(ahead->health, health);
        EXPECT_EQ(ahead->stunTime > 0, health <= 982);
    }
    // Each blow costs 1 and brings 5 for the one enemy it hits, so four of them turn 50 into 66.
    EXPECT_EQ(Hero().energy, 50 + 4 * (5 - 1));
    // The dummy behind him and the one at 1.8 are out of reach, so neither loses any of its 1000.
    EXPECT_EQ(behind->health + far->health, 2000);

    // After the pause the chain starts over. Had it gone on, this would be its second punch.
    Run("wait 1\n key tap J\n expect ZorunCombo.fireCount == 1\n wait 1");
    EXPECT_TRUE(Hero().IsAnimation("Idle"));
}

TEST_F(HeroCombat, ABlowOnTheRunPlantsHisFeetAndLands) {
    OpenRing();
    const Ref<Enemy> enemy = PlaceDummy(-3);
    Run("key down A\n until Character.x < 118.9 1\n key down J\n wait 1.2");
    // The key A is still down, so only the blow can be what stops him before 118.
    EXPECT_GT(Hero().Position().x, 118);
    EXPECT_LE(enemy->health, 990);
}

TEST_F(HeroCombat, ABrokenOrRefusedBlowCostsAndHitsNothing) {
    OpenRing();
    const Ref<Enemy> enemy = PlaceDummy(1);
    // The stun breaks off the first blow and the jump the second, both before anything is paid.
    Run("key down J\n call Character.SetStun 0.3\n key up J\n wait 1");
    Run("key down J\n key tap Space\n wait 0.6\n key up J\n wait 1");
    EXPECT_EQ(Hero().energy, 50);

    Hero().SetEnergy(0);
    Punch();
    // No spell has the number 99 or -1, and asking for them must do nothing.
    Run("expect ZorunCombo.usable == false\n call Character.TriggerSpellByID 99\n call Character.TriggerSpellByID -1");
    EXPECT_EQ(enemy->health, 1000);
}

TEST_F(HeroCombat, SilenceStopsMagicOnlyAndAConditionLocksASpell) {
    OpenRing();
    // One silence of 5 seconds covers both scripts, so the change of isMagic alone makes the combo
    // unusable.
    Run("call Character.SetSilence 5\n wait 0.05\n expect ZorunCombo.usable == true");
    Run("set ZorunCombo.isMagic true\n wait 0.05\n expect ZorunCombo.usable == false");

    const Ref<ZorunCombo> combo = FindFirst<ZorunCombo>();
    combo->condition = "Taught";
    for (const int taught : {0, 1}) {
        platform::Preferences::SetInt("Taught", taught);
        // The condition names a preference, which is looked up on initializing, hence the new call
        // after each change.
        combo->Initialize(Hero());
        EXPECT_EQ(combo->unlocked, taught > 0);
    }
}

TEST_F(HeroCombat, ASurvivalRunAppliesAbilitiesAndItsBonusToBlows) {
    OpenRing();
    const Ref<Enemy> near = PlaceDummy(1), far = PlaceDummy(2);
    for (const AbilityType type :
         {AbilityType::Rage, AbilityType::Vampirism, AbilityType::Zorun_Rage, AbilityType::Stun}) {
        SetLevel(type, 9);
    }
    SetLevel(AbilityType::Damage, 3);
    EXPECT_EQ(CharacterAbility::ModifyByAbilityValueAsInt(AbilityType::Damage, 5), 5) << "outside a run";
    Hero().SetHealth(50);
    StartSurvival(CharChoice::Difficult::HARD, SurvivalBuff::Damage);

    Punch();
    // The blow of 5 is raised to 6 and then doubled, which leaves 988. This dummy stands at 2,
    // beyond the reach of a plain punch.
    EXPECT_EQ(far->health, 1000 - 6 * 2);
    // Both dummies are hit and bring 8 each, so 50 - 1 + 16 gives 65.
    EXPECT_EQ(Hero().energy, 50 - 1 + 2 * 8);
    EXPECT_EQ(Hero().health, 52);
    EXPECT_GT(near->stunTime, 1);
    // Asking uses up a tick, so the order matters: the punch has just spent the stun, and it is
    // ready at the second call.
    EXPECT_FALSE(CharacterAbility::ReduceTickAndReady(AbilityType::Stun));
    EXPECT_TRUE(CharacterAbility::ReduceTickAndReady(AbilityType::Stun));
}

TEST_F(HeroCombat, ASurvivalRunSoftensHitsAndLetsSiviDodge) {
    // The hero must be chosen before the ring opens, because the level is opened with him.
    chosenHero = CharChoice::Char::SIVI;
    OpenRing();
    SetLevel(AbilityType::Sivi_Diamond, 5);
    StartSurvival(CharChoice::Difficult::EASY, SurvivalBuff::Protection);

    // The first hit is dodged. The next comes after 3.9 seconds, too early for another dodge, and
    // is softened from 10 to 4. At 4.1 seconds he dodges again.
    Run("call Character.CutHealth 10 true\n expect Character.health == 100");
    Run("wait 3.9\n call Character.CutHealth 10 true\n expect Character.health == 96");
    Run("wait 0.2\n call Character.CutHealth 10 true\n expect Character.health == 96");
}

TEST_F(HeroCombat, TheCompanionStrikesTheNearestEnemyAndThenRests) {
    OpenRing();
    Run("wait 2");
    // The further one is made first, so that taking the first enemy found would fail.
    const Ref<Enemy> further = PlaceDummy(3), nearer = PlaceDummy(2);
    Follower::main->attackDelay = 0;
    Run("until Follower.target != none 0.1\n until Follower.target == none 3");
    EXPECT_EQ(std::pair(nearer->health, further->health), std::pair(995, 1000));
    EXPECT_GT(nearer->stunTime, 0.9f);
    // The rest lasts more than 3 seconds and less than 5.
    Run("wait 3\n expect Follower.target == none\n until Follower.target != none 2");

    Run("call Character.LockPlayer true\n wait 2\n expect Follower.target == none");
    EXPECT_EQ(nearer->health, 995) << "a lock calls the attack off";
}

}  // namespace
