/*
 * Each test pins down one habit of a particular enemy type: its timing, its choice of target, or
 * what interrupts it. The enemy is placed at a chosen distance from the hero, who starts around x
 * = 0, and the distance decides which attack it picks. Harm is then read at set times, so the
 * waits and the expected sums belong together and change together when an enemy is retuned.
 */
#include "enemies/enemy_test.h"
#include "enemies/types/flame_caster.h"
#include "enemies/types/support_casters.h"

using namespace engine;
using namespace game;

namespace {

using EnemyTypes = EnemyTest;

TEST_F(EnemyTypes, TheCrateSummonsOneRowOfImps) {
    Spawn("enemy_big_crate", 8);
    Hero().SetImmortality(99);
    // Three spawners become three fighters. After 15 more seconds there are still three, so no
    // second row has come.
    Run("wait 2.1\n expect EnemyToSpawner.count == 3\n wait 15\n expect EnemyFighter.count == 3");
}

TEST_F(EnemyTypes, TheGunnerFiresIntoAWallAndTheRangerDoesNot) {
    // The wall stands between the hero and both shooters. The ranger holds its fire for the full 2
    // seconds, while the gunner's bullet is spent on the wall.
    BuildWall(2, 3);
    Spawn("enemy_ranger", 4);
    EXPECT_FALSE(Within(2, [&] { return Number("TargetedBullet.count") > 0; }));
    Spawn("enemy_umbo", 6);
    Run("until TargetedBullet.count == 1 1\n wait 1");
    EXPECT_EQ(HarmDone(), 0);
}

TEST_F(EnemyTypes, TheRangerKeepsToItsCooldown) {
    Spawn("enemy_ranger", 3);
    Wait(4.5f);
    // Three shots of 6 land in 4.5 seconds; a shorter cooldown would give more than 18.
    EXPECT_EQ(HarmDone(), 3 * 6);
}

TEST_F(EnemyTypes, TheGunnerPausesBeforeItUsesItsFist) {
    Spawn("enemy_umbo", 1);
    Wait(2.5f);
    EXPECT_EQ(HarmDone(), 0);
    Wait(0.3f);
    // The 9 is the fist's harm, and it falls between 2.5 and 2.8 seconds.
    EXPECT_EQ(HarmDone(), 9);
}

TEST_F(EnemyTypes, TurningToGorvSparesTheHeroTheDoubleBlow) {
    const Ref<Enemy> gorv = Spawn("enemy_gorv", 8);
    // A negative x means that it has blinked from 8 to just behind the hero.
    ASSERT_TRUE(Within(1.2f, [&] { return gorv->Position().x < 0; }));
    EXPECT_NEAR(gorv->Position().x, -1.2f, 0.01f);
    // Facing the enemy in time halves the harm: the roster expects 16 from the same attack on a
    // hero who has not turned.
    Hero().Flip(true);
    Wait(0.7f);
    EXPECT_EQ(HarmDone(), 8);
}

TEST_F(EnemyTypes, GorvsBlinkIsLostToAHitOrToAWall) {
    const Ref<Enemy> hit = Spawn("enemy_gorv", 8);
    // Early enough that the blink, which the test above sees within 1.2 seconds, is still to come.
    Wait(0.7f);
    hit->TakeDamage(1);
    // The wall lies between the hero and the place at -1.2 where the blink would end.
    BuildWall(-1, 5);
    const Ref<Enemy> walled = Spawn("enemy_gorv", 8);
    Wait(1.2f);
    EXPECT_GT(hit->Position().x, 2);
    EXPECT_GT(walled->Position().x, 2);
}

TEST_F(EnemyTypes, AnyHitPutsTheFlameOutButNoneHoldsItsCaster) {
    const Ref<EnemyKelvarinShot> caster = Spawn<EnemyKelvarinShot>("enemy_kelvarin_shot", 8);
    Run("until BulletHandler.count == 1 1\n wait 1\n expect BulletHandler.x < 5.5");
    // The stun puts out the flame that is under way, yet the caster itself is not held by it.
    caster->TakeStun(5, {}, 0);
    Run("wait 0.1\n expect BulletHandler.count == 0");
    EXPECT_FALSE(caster->IsHurtOrStunned());

    Run("until BulletHandler.count == 1 5");
    // A flame does not outlive its caster either.
    caster->Owner().Destroy();
    Run("wait 0.1\n expect BulletHandler.count == 0");
}

TEST_F(EnemyTypes, TheMageBuffsItsFirstTwoAlliesInRangeWithCopiesOfTheirOwn) {
    const Ref<Enemy> far = SpawnAsleep("enemy_fighter", 17);
    // The order of spawning differs from the order of distance on purpose. The third ally, at 7,
    // is the nearest to the mage at 6 but gets nothing, because the first two in range are already
    // served.
    const Ref<Enemy> allies[] = {SpawnAsleep("enemy_fighter", 9), SpawnAsleep("enemy_fighter", 10),
                                 SpawnAsleep("enemy_fighter", 7)};
    const Ref<Enemy> mage = Spawn("enemy_mage", 6);
    ASSERT_TRUE(Within(1.5f, [&] { return mage->IsAnimation("Spell1"); }));
    EXPECT_TRUE(far->buffs.empty() && mage->buffs.empty() && allies[2]->buffs.empty());
    for (const Ref<Enemy>& ally : {allies[0], allies[1]}) {
        ASSERT_EQ(ally->buffs.size(), 2u);
        // The effect hangs on the ally itself, so the two allies do not share one.
        EXPECT_EQ(ally->buffs[0].effect->Parent(), &ally->Owner());
    }
}

TEST_F(EnemyTypes, AnElderWithNobodyToBuffFights) {
    // With an ally about, this template buffs, as in the roster; alone, it strikes for 9.
    Spawn("enemy_kelvarin", 3);
    ASSERT_TRUE(Within(4, [] { return HarmDone() > 0; }));
    EXPECT_EQ(HarmDone(), 9);
}

TEST_F(EnemyTypes, AStunBarelyHoldsACastingElderButStopsItsSummons) {
    const Ref<EnemyKelvarin> elder = Spawn<EnemyKelvarin>("enemy_kelvarin_mage", 4);
    Hero().SetImmortality(99);
    Wait(0.5f);
    // During the cast a stun of 3 counts for a tenth, 0.3 seconds, but it does break the cast, so
    // the second stun holds for its full 3.
    elder->TakeStun(3, {});
    EXPECT_FLOAT_EQ(elder->stunTime, 0.3f);
    elder->TakeStun(3, {});
    EXPECT_FLOAT_EQ(elder->stunTime, 3);
    // A count of 1 is the elder alone, so the broken cast brought nobody. The next summons has to
    // come within 6 more seconds.
    Run("wait 15\n expect Enemy.count == 1\n until Enemy.count == 2 6");
}

TEST_F(EnemyTypes, TheStoneHandWarnsLongEnoughToBeDodged) {
    const Ref<EnemyKelvarinCaster> priest = Spawn<EnemyKelvarinCaster>("enemy_kelvarin_caster_stone", 11);
    const Ref<GameObject> hand = priest->stoneHand;
    ASSERT_TRUE(Within(1, [&] { return hand->IsActive(); }));
    // The hero sees the hand for 0.25 seconds and then walks for another 0.25. The hand still
    // comes down at x = 0, where he stood when it appeared.
    Run("wait 0.25\n key down A\n wait 0.25\n key up A\n wait 0.8");
    EXPECT_EQ(HarmDone(), 0);
    EXPECT_NEAR(hand->Position().x, 0, 0.01f);

    Hero().SetPosition({0, 0});
    EXPECT_TRUE(Within(5, [] { return HarmDone() == 10; }));
    priest->Kill();
    Wait(1.6f);
    // The hand goes with its dead owner.
    EXPECT_FALSE(hand);
}

TEST_F(EnemyTypes, APriestWhoseHandIsGoneComesToBlows) {
    const Ref<EnemyKelvarinCaster> priest = Spawn<EnemyKelvarinCaster>("enemy_kelvarin_caster_stone", 6);
    priest->stoneHand->Destroy();
    EXPECT_TRUE(Within(8, [] { return HarmDone() > 0; }));
    EXPECT_FALSE(priest->isUsingStoneHand);
}

}  // namespace
