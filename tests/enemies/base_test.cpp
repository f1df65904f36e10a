/*
 * Checks the behaviour enemies share: damage and its rounding, stuns, buffs, death and loot,
 * walking, and blows dealt by animation events. Most tests spawn an enemy in the yard, call its
 * damage or buff methods directly, let frames run and then read its public state or the harm done
 * to the hero. Tests about the enemy's own numbers use a sleeping one far from the hero, so that
 * no fight disturbs them. Survival's current level is static and is put back by the test that
 * changes it.
 */
#include "bosses/summon.h"
#include "enemies/enemy_test.h"
#include "enemies/types/chasers.h"
#include "interface/results/level_end.h"
#include "interface/results/level_info.h"
#include "survival/survival.h"

using namespace engine;
using namespace game;
using Buffs = Enemy::EnemyBuffs;

namespace {

class EnemyBase : public EnemyTest {
protected:
    Ref<Enemy> Brute(float x = 20) { return SpawnAsleep("enemy_kelvarin_fighter", x); }
};

// Half of 5 is 2.5 and half of 3 is 1.5: a plain hit drops the fraction, giving 2 and 1, while a
// punch rounds halves to the even number, giving 2 and 2. Resistance 70 with armor 60 passes 100
// and leaves 0, not a heal. A sum of -40 adds nothing, so 4 stays 4. A boss takes all 5 despite
// its 90.
TEST_F(EnemyBase, ResistanceRoundsEachKindOfHitItsOwnWay) {
    const struct {
        float resistance, armor;
        bool isBoss;
        int count, byHit, byPunch;
    } cases[] = {
        {50, 0, false, 5, 2, 2},   {50, 0, false, 3, 1, 2}, {70, 60, false, 9, 0, 0},
        {-50, 10, false, 4, 4, 4}, {90, 0, true, 5, 5, 5},
    };
    for (const auto& row : cases) {
        const Ref<Enemy> enemy = Brute();
        enemy->damageResistance = row.resistance;
        enemy->isEnemyBoss = row.isBoss;
        enemy->TakeBuff({.buff = Buffs::Armor, .value = row.armor, .time = 5});
        enemy->TakeDamage(row.count);
        EXPECT_EQ(enemy->maxHealth - enemy->health, row.byHit);
        enemy->TakeDamagePunch(row.count);
        EXPECT_EQ(enemy->maxHealth - enemy->health, row.byHit + row.byPunch);
        // The row that loses no health is still expected to flinch; the boss is not, though it
        // loses health.
        EXPECT_EQ(enemy->IsHurtOrStunned(), !row.isBoss);
        // Instant damage skips resistance and armor, so the full count comes off in each row.
        enemy->TakeInstantDamage(row.count);
        EXPECT_EQ(enemy->maxHealth - enemy->health, row.byHit + row.byPunch + row.count);
        EXPECT_EQ(static_cast<bool>(enemy->healthBar), !row.isBoss);
    }
}

TEST_F(EnemyBase, AHitSpoilsTheBlowThatIsWindingUp) {
    const Ref<Enemy> enemy = Spawn("enemy_kelvarin_fighter", 1);
    // The hit has to fall inside the wind-up, so the test waits for Spell1 to start. Without the
    // hit, the blow would land during the 0.8 seconds that follow.
    ASSERT_TRUE(Within(1, [&] { return enemy->IsAnimation("Spell1"); }));
    enemy->TakeDamage(1);
    Wait(0.8f);
    EXPECT_EQ(HarmDone(), 0);
    EXPECT_TRUE(Within(2, [] { return HarmDone() == 10; }));
}

TEST_F(EnemyBase, AStunPushesHoldsAndWaitsForALockedHero) {
    const Ref<Enemy> enemy = Spawn("enemy_kelvarin_fighter", 5);
    // The point given lies at x 0, left of the enemy at 5, and the push carries it right, past
    // 5.5.
    enemy->TakeStun(1, {0, kStanding});
    Wait(0.5f);
    EXPECT_GT(enemy->Position().x, 5.5f);
    EXPECT_EQ(enemy->State(), Enemy::EnemyAnimaStates::Damage);

    // Half of the one-second stun is left here. The two locked seconds would use it up if it kept
    // running, so exact equality shows that the countdown stands still.
    const float stunLeft = enemy->stunTime;
    Hero().LockPlayer(true);
    Wait(2);
    EXPECT_EQ(enemy->stunTime, stunLeft);
    Hero().LockPlayer(false);
    EXPECT_TRUE(Within(1, [&] { return enemy->IsAnimation("Walk"); }));
}

TEST_F(EnemyBase, BuffsRefreshExpireAndHealOnce) {
    const Ref<Enemy> enemy = Brute();
    enemy->SetHealth(10);
    const Ref<GameObject> first = GameObject::Create("First");
    const Ref<GameObject> second = GameObject::Create("Second");
    enemy->TakeBuff({.buff = Buffs::Damage, .value = 2, .time = Enemy::EnemyBuff::kPermanent});
    // Only whole points heal: 10 and 3.9 give 13. The value is applied once, not again each frame.
    enemy->TakeBuff({.buff = Buffs::Heal, .value = 3.9f, .time = 5, .effect = first});
    Wait(0.5f);
    EXPECT_EQ(enemy->health, 13);

    // A second buff of the same kind renews the entry instead of adding one, so two buffs remain.
    // The new value heals at once, up to the maximum; the first effect object is kept and the
    // second destroyed.
    enemy->TakeBuff({.buff = Buffs::Heal, .value = 99, .time = 1, .effect = second});
    Wait(0.5f);
    EXPECT_EQ(enemy->health, enemy->maxHealth);
    EXPECT_EQ(enemy->buffs.size(), 2u);
    EXPECT_TRUE(first && !second);

    // 1.1 seconds have now passed since the renewal, so the buff has ended by its new time of 1,
    // not by the old 5. A kind that is not active reads as 1, a neutral factor, and the permanent
    // one stays.
    Wait(0.6f);
    EXPECT_FALSE(first);
    EXPECT_EQ(enemy->GetBuffValue(Buffs::JumpSpeed), 1);
    EXPECT_EQ(enemy->GetBuffValue(Buffs::Damage), 2);
}

TEST_F(EnemyBase, DeathHappensOnceAndOnlyRealEnemiesDropLoot) {
    UILevelInfo::levelInfo->enemiesCount = 9;
    // The summoned enemy goes first: the second one ends the level, and nothing here closes that
    // screen again.
    for (const bool isSummoned : {true, false}) {
        const Ref<Enemy> enemy = Brute();
        if (isSummoned) AISummon::Mark(enemy->Owner(), 10, {});
        enemy->isEndsLevel = !isSummoned;
        ASSERT_EQ(Enemy::GetAtPoint(enemy->Position() + kLeft * 2, 2).size(), 1u);
        EXPECT_FALSE(Enemy::IsAllDead());

        // Three deadly calls and a heal in a row must count as one death, leaving health at 0.
        enemy->TakeDamage(999);
        enemy->TakeDamagePunch(999);
        enemy->Kill();
        enemy->TakeHeal(5);
        EXPECT_EQ(enemy->health, 0);
        EXPECT_EQ(enemy->lootDroped, !isSummoned);
        EXPECT_TRUE(Enemy::GetAtPoint(enemy->Position(), 2).empty());
        EXPECT_TRUE(Enemy::IsAllDead());
        Wait(1.6f);
        // The Ref turns false once its object is destroyed, which happens within 1.6 seconds of
        // death.
        EXPECT_FALSE(enemy);
        EXPECT_EQ(UILevelEnd::isActive(), !isSummoned);
    }
    // One kill for each pass: the summoned enemy counts as a kill even though it drops nothing.
    EXPECT_EQ(UILevelInfo::GetData(UILevelInfo::kEnemies, false), 2);
}

TEST_F(EnemyBase, InASurvivalLevelAnEnemyOutsideTheArenaDiesWithoutLootOrKill) {
    Survival::currentLevelID = 0;
    // The limits themselves belong to the arena: x 110 and 141 and y 32 are survived, and 0.01
    // beyond them kills, as does 0.01 below y 0.
    const struct {
        Vec2 at;
        bool dies;
    } cases[] = {
        {{141, 16}, false}, {{141.01f, 16}, true}, {{110, 16}, false},    {{109.99f, 16}, true},
        {{120, 32}, false}, {{120, 32.01f}, true}, {{120, -0.01f}, true},
    };
    for (const auto& row : cases) {
        const Ref<Enemy> enemy = Spawn("enemy_kelvarin_fighter", row.at.x, row.at.y);
        Wait(0.05f);
        EXPECT_EQ(enemy->isDead, row.dies) << row.at.x << ", " << row.at.y;
        EXPECT_FALSE(enemy->lootDroped);
        enemy->Owner().Destroy();
    }
    EXPECT_EQ(UILevelInfo::GetData(UILevelInfo::kEnemies, false), 0);
    // Being static, this would otherwise leave later tests in a survival level.
    Survival::currentLevelID = Survival::kNoLevel;
}

TEST_F(EnemyBase, AnImmortalFighterIgnoresEverything) {
    const Ref<EnemyFighter> imp = SpawnAsleep<EnemyFighter>("enemy_fighter", 20);
    imp->immortal = true;
    imp->TakeDamage(5);
    imp->TakeDamagePunch(5);
    imp->TakeInstantDamage(5);
    imp->TakeStun(1, {});
    imp->TakeStun(1, {}, 9);
    imp->TakeInstaStun(1);
    EXPECT_EQ(imp->health, imp->maxHealth);
    EXPECT_FALSE(imp->IsHurtOrStunned());
}

TEST_F(EnemyBase, WalkersClimbAStepAndGiveUpAtAWall) {
    // A step one unit high between x 3.5 and 4.5. Coming from 7, an enemy below 2.5 has clearly
    // crossed it.
    BuildWall(4, 1);
    for (const char* name : {"enemy_fighter", "enemy_kelvarin_fighter", "enemy_hesta", "enemy_hesta_tank"}) {
        const Ref<Enemy> enemy = Spawn(name, 7);
        EXPECT_TRUE(Within(6, [&] { return enemy->Position().x < 2.5f; })) << name;
        enemy->Owner().Destroy();
    }

    BuildWall(21, 9);
    const Ref<Enemy> enemy = Brute();
    // No frame runs between these calls, so the change from Wall to Stuck comes from calling
    // IsNearGround itself: two answers of Wall, then Stuck. The wall's face is at 20.5, half a
    // unit from the enemy.
    for (const auto expected : {Enemy::Path::Wall, Enemy::Path::Wall, Enemy::Path::Stuck, Enemy::Path::Stuck}) {
        EXPECT_EQ(enemy->IsNearGround(kRight), expected);
    }
    EXPECT_EQ(enemy->IsNearGround(kLeft), Enemy::Path::Free);
}

TEST_F(EnemyBase, EnemiesNeitherPushTheHeroNorEachOther) {
    const Ref<Enemy> one = Brute(0.2f);
    const Ref<Enemy> other = Brute(0.3f);
    Wait(0.5f);
    EXPECT_NEAR(Hero().Position().x, 0, 0.01f);
    EXPECT_NEAR(one->Position().x, 0.2f, 0.01f);
    EXPECT_NEAR(other->Position().x, 0.3f, 0.01f);
}

TEST_F(EnemyBase, ABlowLandsOnASlowDeviceToo) {
    Time::scale = 4;  // Three or four physics steps to each turn of the animator.
    Spawn("enemy_kelvarin_fighter", 1.2f);
    // A quarter of a second is 15 frames, about one second of game time at this scale.
    EXPECT_TRUE(Within(0.25f, [] { return HarmDone() > 0; }));
}

TEST_F(EnemyBase, ASwingByAnimationEventIsStoppedByAShield) {
    const Ref<EnemyKelvarinFighter> enemy = Spawn<EnemyKelvarinFighter>("enemy_kelvarin_fighter", 1.7f);
    ASSERT_TRUE(Within(1, [&] { return enemy->IsAnimation("Spell1"); }));
    enemy->TakeBuff({.buff = Buffs::Damage, .value = 1.55f, .time = 5});
    // The event is called by hand so that its harm can be read at once: 10 times 1.55 is 15.5, and
    // the hero loses 15.
    Run("call EnemyKelvarinFighter.LateDamage______");
    EXPECT_EQ(HarmDone(), 15);
    RaiseShield();
    Run("call EnemyKelvarinFighter.LateDamage______");
    EXPECT_EQ(HarmDone(), 15);
}

TEST_F(EnemyBase, EveryOtherSwingByAnimationEventHurtsOnlyAnUnshieldedHero) {
    const struct {
        const char *name, *animation, *event;
        int damage;
    } cases[] = {
        {"enemy_umbo", "Spell1", "EnemyUmbo.LateDamage____", 9},
        {"enemy_gorv", "Spell1", "EnemyGorv.LateDamage____", 8},
        {"enemy_kelvarin", "Spell1", "EnemyKelvarin.LateDamage____", 9},
        {"enemy_hesta_tank", "Spell4", "EnemyHestaTank.LateDamage____", 14},
        {"enemy_hesta_fighter", "Spell1", "EnemyHestaFighter.LateDamage_Stage3_____", 5},
        {"enemy_hesta_disable", "Spell1", "EnemyHestaDisable.LateDamage_Stage2_______", 8},
    };
    // The unshielded pass comes first because the shield, once raised, stays for the rest of the
    // test.
    for (const bool isShielded : {false, true}) {
        if (isShielded) RaiseShield();
        for (const auto& row : cases) {
            const Ref<Enemy> enemy = SpawnAsleep(row.name, 1.7f);
            // Harm is read as missing health, so each row starts from full.
            Hero().SetHealth(Hero().maxHealth);
            enemy->SetEnabled(false);  // Or a sleeper would go back to its resting pose.
            enemy->SetState(Enemy::EnemyAnimaStates::Spell1);
            enemy->SetAnimation(row.animation);
            RunFrames();
            Run(fmt::format("call {}", row.event));
            EXPECT_EQ(HarmDone(), isShielded ? 0 : row.damage) << row.name;
            enemy->Owner().Destroy();
            RunFrames();
        }
    }
}

}  // namespace
