/*
 * The same three tests run on each enemy template in a table: it sleeps until the hero comes near,
 * it freezes under pause, and it can be beaten by each hero. A row gives the template's name and
 * the deed by which it first shows itself. Done turns that deed into a number that is 0 beforehand
 * and grows afterwards, so the first two tests need to know nothing else about the enemy. They
 * also place a sleeping ally, which gives a buffing enemy somebody to buff.
 */
#include "enemies/enemy_test.h"
#include "engine/animation/animator.h"

using namespace engine;
using namespace game;

namespace {

/// How an enemy that is awake first makes itself felt.
enum class Deed { Hurts, Buffs, Slows, BurnsEnergy, Summons };

// An amount of 0 means that the size of the deed is not checked, only that it happens.
struct Kind {
    const char* name;
    Deed deed;
    /// The health or energy that it takes.
    int amount = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Kind.
// Without it a failing test would print the row as raw bytes.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

const Kind kRoster[] = {
    {"enemy_fighter", Deed::Hurts, 5},
    {"enemy_kelvarin_fighter", Deed::Hurts, 10},
    {"enemy_big_crate", Deed::Summons},
    {"enemy_umbo", Deed::Hurts, 7},
    {"enemy_ranger", Deed::Hurts, 6},
    {"enemy_kelvarin_direct_shot", Deed::Hurts, 8},
    {"enemy_gorv", Deed::Hurts, 16},
    {"enemy_gorv_bird", Deed::Hurts, 9},
    {"enemy_kelvarin_shot", Deed::Hurts, 9},
    {"enemy_mage", Deed::Buffs},
    {"simple_enemy", Deed::Buffs},
    {"enemy_kelvarin", Deed::Buffs},
    {"enemy_kelvarin_mage", Deed::Summons},
    {"enemy_kelvarin_slow", Deed::Slows},
    {"enemy_kelvarin_caster", Deed::BurnsEnergy, 12},
    {"enemy_kelvarin_caster_stone", Deed::Hurts, 10},
    {"enemy_hesta", Deed::Hurts, 5},
    {"enemy_hesta_tank", Deed::Hurts, 14},
    {"enemy_hesta_fighter", Deed::Hurts, 12},
    {"enemy_hesta_disable", Deed::Hurts, 8},
};

class Roster : public EnemyTest, public testing::WithParamInterface<Kind> {
protected:
    static constexpr float kDuelDistance = 4.5f;

    /// What it has done so far, in the measure of its deed.
    static int Done(const Enemy& ally) {
        switch (GetParam().deed) {
            case Deed::Hurts: return HarmDone();
            // Buffs are counted on the ally, not on the enemy that gives them.
            case Deed::Buffs: return static_cast<int>(ally.buffs.size());
            case Deed::Slows: return Hero().slowRate > 0;
            case Deed::BurnsEnergy: return Hero().maxEnergy - Hero().energy;
            // The enemy under test and its ally are in the list from the start, so both are taken
            // off: five entries mean three summoned. A test that uses this must have exactly those
            // two.
            case Deed::Summons: return static_cast<int>(Enemy::allEnemies.size()) - 2;
        }
        // Each Deed returns above; this only gives the function a value on every path.
        return 0;
    }
};

TEST_P(Roster, SleepsUntilTheHeroComesAndThenActs) {
    const Ref<Enemy> enemy = Spawn(GetParam().name, 20);
    // The ally stands behind the enemy, farther from the hero, and sleeps, so that what is
    // measured comes from the enemy under test.
    const Ref<Enemy> ally = SpawnAsleep("enemy_ranger", 23);
    Wait(2);
    EXPECT_FALSE(enemy->isTriggered);
    EXPECT_FLOAT_EQ(enemy->Position().x, 20);
    EXPECT_TRUE(enemy->IsAnimation("Idle"));
    EXPECT_EQ(Done(*ally), 0);

    Hero().SetPosition({20 - kDuelDistance, 0});
    ASSERT_TRUE(Within(8, [&] { return Done(*ally) > 0; }));
    EXPECT_TRUE(enemy->isTriggered);
    if (GetParam().amount > 0) {
        // Within stopped in the first frame with a result, so this compares the first blow alone,
        // not a sum of several.
        EXPECT_EQ(Done(*ally), GetParam().amount);
    }
}

TEST_P(Roster, StandsStillUnderPauseAndGoesOnAfterIt) {
    const Ref<Enemy> enemy = Spawn(GetParam().name, kDuelDistance);
    const Ref<Enemy> ally = SpawnAsleep("enemy_ranger", 8);
    // The enemy gets 0.3 seconds to begin something; the last 0.1 lets the pause take hold before
    // the values are noted.
    Run("wait 0.3\n key tap Escape\n wait 0.1");
    const Vec2 place = enemy->Position();
    const float clipTime = enemy->anim->NormalizedTime();
    const int done = Done(*ally);

    Wait(4);
    EXPECT_EQ(enemy->Position(), place);
    // Compared exactly, since even one frame of progress would show.
    EXPECT_EQ(enemy->anim->NormalizedTime(), clipTime);
    if (GetParam().deed != Deed::Slows) {
        EXPECT_EQ(Done(*ally), done);
    }

    Run("key tap Escape");
    // For Slows, Done is only ever 0 or 1, so it can grow here only if the hero was not yet slowed
    // when the pause began.
    EXPECT_TRUE(Within(8, [&] { return Done(*ally) > done; }));
}

TEST_P(Roster, FallsToEachHero) {
    for (const auto who : {CharChoice::Char::ZORUN, CharChoice::Char::SIVI, CharChoice::Char::DOVAN}) {
        SCOPED_TRACE(NameOf(who));
        // The yard is entered again only for a hero who is not already there.
        if (who != Hero().characterInfo) EnterYard(who);
        const Ref<Enemy> enemy = Spawn(GetParam().name, kDuelDistance);
        // Outlasts the 12 seconds of fighting, so the enemy's strength cannot decide the outcome.
        Hero().SetImmortality(99);
        Run("fight 12");
        // The body may already be gone, hence the test for an empty reference first. The message
        // reads the health only on failure, and then the enemy still exists.
        ASSERT_TRUE(!enemy || enemy->isDead) << enemy->health << " health left";
        Wait(0.1f);
        EXPECT_TRUE(!enemy || enemy->IsAnimation("Die"));
        Wait(1.5f);
        EXPECT_FALSE(enemy);
    }
}

// GoogleTest allows only letters, digits and underscores in these names, and each must be unique.
// A new row has to keep to that.
INSTANTIATE_TEST_SUITE_P(Enemies, Roster, testing::ValuesIn(kRoster), [](const auto& kind) { return kind.param.name; });

}  // namespace
