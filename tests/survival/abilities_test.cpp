// Each ability is bought on the hero screen, and then measured in a real arena.

#include "hero/follower.h"
#include "online/achievements/achievement_manager.h"
#include "survival/arena/level_generator.h"
#include "survival_test.h"
#include "world/water/kill_zone.h"

using namespace engine;
using namespace game;

namespace {

/// What one use of the controls did.
struct Outcome {
    // Health that the enemy lost, so a positive number is a hit.
    int damage = 0;
    // This and the energy are changes from the starting value, so a cost is negative.
    int health = 0;
    int energy = 0;
    bool stunned = false;
};

// Measures abilities by comparison. Enter comes first, to master the abilities and clear the
// arena; Try then plays one use of a key, and TryWithout repeats it with a single ability taken
// away while the others stay.
class BoughtAbilities : public SurvivalTest {
protected:
    static constexpr Vec2 kOpenFloor{120, 1.05f};
    // At 60 frames a second the key goes up after nine frames.
    static constexpr float kOneBlow = 0.15f;

    /// Masters the abilities, and enters an arena that has neither waves nor traps.
    void Enter(Char hero, std::initializer_list<AbilityType> abilities) {
        OpenHeroScreen(hero);
        for (const AbilityType ability : abilities) Buy(ability, CharacterAbility::kMaxLevel);
        SetOut("HardRun");
        // The generator has to exist before its contents can be replaced, and they are replaced
        // before AwaitSetUp so that the known arena is the one set up.
        Run("until LevelGenerator.count == 1 10");
        LevelGenerator::levelGenerator->contents = {FindTemplate("arena_glade")->Get<GeneratorContent>()};
        AwaitSetUp();
        Survival::isSurvival = false;
        Run("wait 5.2");
        for (const Ref<GeneratorTrap>& trap : FindAll<GeneratorTrap>()) trap->Owner().Destroy();
        // Whatever these would put into the arena could change the health or energy being
        // measured.
        for (const Ref<GameObject>& spawner : LevelGenerator::levelGenerator->itemSpawners) spawner->Destroy();
        Follower::main->Owner().Destroy();
    }

    /// Holds a key against a sturdy, idle enemy, starting from 50 health and `energy`.
    Outcome Try(const std::string& key, float seconds, float distance, int energy = 50) {
        Hero().SetPosition(kOpenFloor);
        const Ref<Enemy> foe = FindTemplate("enemy_fighter").CreateAt(kOpenFloor + Vec2(distance, 0.75f))->Get<Enemy>();
        // The component is looked up by its type's name; switching it off keeps the enemy idle.
        foe->Owner().Get(*TypeInfo::Find("AITargetCatch"))->SetEnabled(false);
        foe->maxHealth = foe->health = 1000;
        Run("wait 0.3");
        // Set after the wait, so that nothing from the settling time is counted. Starting at 50
        // leaves room for a gain as well as a loss.
        Hero().SetHealth(50);
        Hero().SetEnergy(energy);

        Outcome outcome;
        Run("key down " + key);
        // Watches for 300 frames, or 5 seconds, so effects that outlast the key are counted too. A
        // hold of 0.6 seconds ends at frame 36; one of 5 seconds or more would never release the
        // key.
        for (int frame = 0; frame < 300; ++frame) {
            if (frame == RoundToInt(seconds * 60)) Run("key up " + key);
            RunFrames();
            // A stun can wear off before the last frame, so it is gathered on each one.
            outcome.stunned |= foe->stunTime > 0;
        }
        outcome = {1000 - foe->health, Hero().health - 50, Hero().energy - energy, outcome.stunned};
        // Otherwise the next try would meet this enemy as well as its own.
        foe->Owner().Destroy();
        return outcome;
    }

    /// The same try without the ability, for comparison.
    Outcome TryWithout(AbilityType ability, const std::string& key, float seconds, float distance, int energy = 50) {
        // The level ends at the maximum whatever it was before, so this suits only abilities that
        // Enter has mastered.
        platform::Preferences::SetInt(CharacterAbility::LevelKey(ability), 0);
        const Outcome outcome = Try(key, seconds, distance, energy);
        platform::Preferences::SetInt(CharacterAbility::LevelKey(ability), CharacterAbility::kMaxLevel);
        return outcome;
    }

    // The first blow is dodged and health stays at 100. The second, 3.8 seconds later, lands and
    // leaves 90. The third comes 4.2 seconds after the first and is dodged again.
    void ExpectADodgeEveryFourSeconds() {
        Run("call Character.CutHealth 10 false\n expect Character.health == 100\n expect Dodge:active == true");
        Run("wait 3.8\n call Character.CutHealth 10 false\n expect Character.health == 90");
        Run("wait 0.4\n call Character.CutHealth 10 false\n expect Character.health == 90");
    }
};

TEST_F(BoughtAbilities, ThoseThatAllHeroesShare) {
    using enum AbilityType;
    Enter(Char::ZORUN, {Damage, Rage, Stun, Energy, Health, Vampirism});
    Run("expect Character.health == 150\n expect Character.energy == 150");

    const Outcome blow = Try("J", kOneBlow, 1);
    EXPECT_TRUE(blow.stunned);
    EXPECT_EQ(blow.energy, 8);
    EXPECT_EQ(blow.health, 1);
    // Only Damage differs between the two tries, and it adds half: a plain 10 becomes 15. The
    // division comes last and drops a remainder, so 15 becomes 22.
    EXPECT_EQ(blow.damage, TryWithout(Damage, "J", kOneBlow, 1).damage * 3 / 2);
    EXPECT_FALSE(TryWithout(Stun, "J", kOneBlow, 1).stunned);
}

TEST_F(BoughtAbilities, Zoruns) {
    using enum AbilityType;
    Enter(Char::ZORUN, {Zorun_Rage, Zorun_Eating, Zorun_Dragon});
    // At 2.1 the enemy is out of reach without Zorun_Rage, hence the zero below.
    EXPECT_GT(Try("J", kOneBlow, 2.1f).damage, 0);
    EXPECT_EQ(TryWithout(Zorun_Rage, "J", kOneBlow, 2.1f).damage, 0);

    const Outcome blaze = Try("I", 2, 1, 100);
    const Outcome plain = TryWithout(Zorun_Dragon, "I", 2, 1, 100);
    EXPECT_GT(blaze.damage, plain.damage);
    EXPECT_TRUE(blaze.stunned && !plain.stunned);

    Run("wait 5\n call Character.SetEnergy 50\n key down K\n wait 0.3");
    // Read while K is already held, so only a later gain, once the quill flies at the hero, can
    // satisfy the until.
    const int energy = Hero().energy;
    FindTemplate("bullet_quill").CreateAt(kOpenFloor + Vec2(2.5f, 1))->SetUp(kLeft);
    Run(fmt::format("until Character.energy > {} 0.5", energy));
}

TEST_F(BoughtAbilities, Sivis) {
    using enum AbilityType;
    Enter(Char::SIVI, {Sivi_Diamond, Sivi_Enchantress, Sivi_Pike});
    ExpectADodgeEveryFourSeconds();

    const Outcome sword = Try("L", 1, 4);
    EXPECT_TRUE(sword.stunned);
    // The holds differ too, so the 15 is the gain of a 1 second hold with the ability over a 0.6
    // second hold without it.
    EXPECT_EQ(sword.damage, TryWithout(Sivi_Enchantress, "L", 0.6f, 4).damage + 15);

    const Outcome pike = Try("I", 0.6f, 4, 20);
    EXPECT_TRUE(pike.stunned);
    EXPECT_EQ(pike.damage, TryWithout(Sivi_Pike, "I", 0.6f, 4, 20).damage + 25);
}

TEST_F(BoughtAbilities, Dovans) {
    using enum AbilityType;
    Enter(Char::DOVAN, {Dovan_Meteor, Dovan_Shot, Dovan_Void});
    ExpectADodgeEveryFourSeconds();
    // Energy is a change, so 5 more means a shot that costs 5 less, such as -10 against -15.
    EXPECT_EQ(Try("L", 0.1f, 4).energy, TryWithout(Dovan_Shot, "L", 0.1f, 4).energy + 5);

    const int plainDamage = TryWithout(Dovan_Void, "I", 1.5f, 4).damage;
    int freeCasts = 0;
    for (int cast = 0; cast < 25; ++cast) {
        const Outcome hurled = Try("I", 1.5f, 4);
        EXPECT_EQ(hurled.damage, 2 * plainDamage);
        // A cast that leaves the energy unchanged was free. Chance decides which are, so the test
        // accepts 2 to 16 of the 25, while each cast must do double damage.
        freeCasts += hurled.energy == 0;
    }
    EXPECT_GT(plainDamage, 0);
    EXPECT_THAT(freeCasts, testing::AllOf(testing::Gt(1), testing::Lt(17)));
}

}  // namespace

// The zone lies on the hero, who must show the dodge and still die within the time limit. Both
// counters must then read exactly 1, however long he stays in the zone.
TEST_F(BoughtAbilities, ADodgeOnlyPutsOffAFallWhichCountsOnce) {
    Enter(Char::SIVI, {AbilityType::Sivi_Diamond});
    if (!AchievementManager::manager) FindTemplate("achievements").Create();
    FindTemplate("zone").CreateAt(kOpenFloor)->Add<Diechar>();
    Hero().SetPosition(kOpenFloor);
    Run("until Character.isDead == true 1\n expect Dodge:active == true");
    for (const char* counter : {"pref:Sadist_Sad_001", "pref:SiviDeath_DeathSivi"}) {
        EXPECT_EQ(Number(counter), 1) << counter;
    }
}
