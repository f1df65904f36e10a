/*
 * Two sets of tests share this place. The first plays a shipped room in level_06 and checks what
 * surrounds a fight: the doors, the view, the checkpoint, and what a win or a revive leaves
 * behind. The second puts a bare boss together in the scene yard and tries its tools one by one:
 * teleports, looks, summons, and the rules that fire stages by condition. There the tests fill the
 * lists of the boss and its rules themselves, so the indices they pass refer to what was just
 * added.
 */
#include "bosses/boss_test.h"
#include "bosses/fight_rules.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "hero/death_trecker.h"

namespace {

using namespace engine;
using namespace game;
using Measure = AIBossFight::AIConditionType;
using Comparison = AIBossFight::AIConditionSubtype;

// Typed by the base class, because these tests need nothing peculiar to the boss in the room.
class BossRoomTest : public BossTest<EnemyBoss> {
protected:
    BossRoomTest() : BossTest("level_06") {}
};

TEST_F(BossRoomTest, ShutsTheHeroInWithTheBossOfHisDifficultyAndShowsAllOfTheRoom) {
    BeginFight(Difficulty::HARD);
    EXPECT_EQ(Boss().Owner().name, "boss_vastok_hard");
    EXPECT_EQ(std::ranges::count(SystemOf<Audio>().TakeStarted(), "door_close"), 1)
        << "the way in, and not the way out";
    Run("expect UIBossHealth.inited == true\n expect Hard:active == false\n expect Services/Music:active == false");

    Run("key down A\n wait 2\n key up A");
    // Two seconds of running to the left must not take him out through the door he came in by.
    EXPECT_GT(Player().Position().x, 72);
    // The view is a rectangle, so two opposite corners of the room prove that it holds everything
    // between them.
    EXPECT_TRUE(Camera::Current()->View().Contains({71.5f, 17}));
    EXPECT_TRUE(Camera::Current()->View().Contains({96.5f, 26}));
    EXPECT_FALSE(Player().tempCamera) << "that would hide the controls";
}

TEST_F(BossRoomTest, AWinMovesTheCheckpointOpensTheWayAndCannotBeFoughtAgain) {
    BeginFight();
    PutHero(5);
    Boss().Kill();
    // The room holds on for a moment after the kill: the fight is closed between 1.4 and 1.6
    // seconds later, not at once.
    Run("wait 1.4\n expect BossRoom.IsInited == true\n wait 0.2\n expect BossRoom.IsInited == false");
    EXPECT_NEAR(DeathTrecker::Ensure().checkPoint.x, 89, 0.1);
    Run("expect WayOut:active == false\n expect Easy:active == true\n expect Victory:active == true");

    // He walks out and back in through the place where the fight began, and no boss may appear.
    Run("run-to 70\n run-to 80\n expect EnemyBoss.count == 0");
}

TEST_F(BossRoomTest, AReviveOnTheSpotKeepsTheFight) {
    BeginFight();
    Boss().SetHealth(200);
    Player().SetHealth(0);
    Run("wait 0.5\n call Character.SpecialRestart\n wait 0.1");
    // A fight begun anew would have put the boss back to full health, so the odd 200 proves that
    // it is the same one.
    EXPECT_EQ(Boss().health, 200);
}

TEST_F(BossRoomTest, ADamageZoneHurtsOnceAndTosses) {
    BeginFight();
    MakeMortal();
    FindTemplate("brisel_hand").CreateAt(Player().Position());
    // The damage is set while the zone only warns, before it can strike. The blow falls between
    // 0.5 and 0.65 seconds.
    Run("set DamageTrigger.damage 8\n wait 0.5");
    EXPECT_EQ(Player().health, 100) << "it is still only a warning";
    Run("wait 0.15");
    // 100 - 8 = 92; a hit for each collider would have left 84.
    EXPECT_EQ(Player().health, 92) << "though it met both of his colliders";
    EXPECT_GT(Player().velocity().y, 0);
}

/// A boss with the toolkit alone.
class BossToolkitTest : public GameTest {
protected:
    void SetUp() override {
        Run("scene yard");
        GameObject& object = *FindTemplate("enemy_fighter").CreateAt({30, 0.77f});
        // The fighter lends only its body. Its own enemy component goes first, and a frame passes
        // before the boss is added in its place.
        object.Get<Enemy>()->RemoveComponent();
        RunFrames();
        boss = object.Add<EnemyBoss>();
        boss->isEnemyBoss = true;
        boss->health = boss->maxHealth = 100;
        // Point 0 is at 40 and point 1 at 50, both away from the start at 30, so a position tells
        // which teleport has happened.
        for (const float x : {40.0f, 50.0f}) {
            boss->points.push_back(
                {.position = GameObject::Create("Point", {x, 0.77f}), .animTime = 0.5f, .effect = {}});
        }
        rules = object.Add<AIBossFight>();
    }

    AIBossFight::AICondition When(Measure measure, Comparison comparison, int value) const {
        return {boss->Owner(), boss->Owner(), true, measure, comparison, value};
    }

    /// A stage that holds while the boss has less than this much health, and notes its firing by a letter.
    AIBossFight::AIFightStage& AddStage(char letter, int below) {
        AIBossFight::AIFightStage& stage = rules->stages.emplace_back();
        stage.conditions = {When(Measure::SelfHealth, Comparison::Less, below)};
        stage.trigger.Add(*rules, [this, letter] { fired += letter; });
        // Finish with this stage before adding another, as the tests do: growing the list may move
        // its elements.
        return stage;
    }

    Ref<EnemyBoss> boss;
    Ref<AIBossFight> rules;
    std::string fired;
};

TEST_F(BossToolkitTest, TeleportsAfterItsWindUpUnlessAStunCancelsThat) {
    // There is no point 7, and asking for it must do nothing. The valid call winds up for 0.5
    // seconds, so the boss is still at 30 after 0.4 and at 50 after 0.6.
    Run("call EnemyBoss.SetPoint 7\n call EnemyBoss.SetPoint 1\n wait 0.4");
    EXPECT_NEAR(boss->Position().x, 30, 0.1);
    Run("wait 0.2");
    EXPECT_NEAR(boss->Position().x, 50, 0.1);

    boss->SetPoint(0);
    // Without the stun the boss would be at 40 within the second. The stun itself does not last
    // either: of its 3 seconds nothing is left after one.
    boss->TakeStun(3, {});
    Run("wait 1");
    EXPECT_NEAR(boss->Position().x, 50, 0.1);
    EXPECT_LE(boss->stunTime, 0);
}

TEST_F(BossToolkitTest, ChangesItsLookAndSummons) {
    for (const char* name : {"enemy_mage", "enemy_umbo"}) {
        const Ref<GameObject> look = FindTemplate(name).CreateUnder(boss->Owner());
        // The looks are there to be seen only, and must not act as enemies of their own.
        look->Get<Enemy>()->RemoveComponent();
        boss->stages.push_back({.stage = look, .animTime = 0.5f, .effect = {}});
    }
    boss->SetStage(0);
    EXPECT_FALSE(boss->stages[1].stage->IsActive());
    Run("call EnemyBoss.SetStage 1\n wait 0.6");
    EXPECT_FALSE(boss->stages[0].stage->IsActive());
    EXPECT_EQ(&boss->sp->Owner(), boss->stages[1].stage.Get());

    boss->spawnableEnemies = {
        {.count = 2, .enemy = FindTemplate("enemy_fighter")->Get<Enemy>(), .lifeTime = 1, .effect = {}}};
    Run("call EnemyBoss.SpawnEnemy 0\n expect AISummon.count == 2\n wait 1.1\n expect AISummon.count == 0");
    // A dead boss summons nobody, though the same call brought two a moment ago.
    boss->Kill();
    Run("call EnemyBoss.SpawnEnemy 0\n expect AISummon.count == 0");
}

TEST_F(BossToolkitTest, ConditionsTreatTheirBoundsEachInItsOwnWay) {
    // Both healths are 50 and the distance is 8, so most cases sit on a bound or next to it. Less
    // than 50 fails for the boss at 50 but holds for the hero, and a distance of 8 counts as more
    // than 8. A stage can be compared for equality only: 0 is less than 1, and yet that case does
    // not hold.
    boss->health = Character::activeCharacter->health = 50;
    boss->SetPosition(Character::activeCharacter->Position() + Vec2(8, 0));
    const struct {
        Measure measure;
        Comparison comparison;
        int value;
        bool holds;
    } cases[] = {
        {Measure::SelfHealth, Comparison::Less, 50, false},     {Measure::SelfHealth, Comparison::More, 49, true},
        {Measure::CharacterHealth, Comparison::Less, 50, true}, {Measure::CharacterHealth, Comparison::More, 51, false},
        {Measure::Distance, Comparison::More, 8, true},         {Measure::Distance, Comparison::Less, 7, false},
        {Measure::Stage, Comparison::Equal, 0, true},           {Measure::Stage, Comparison::NotEqual, 1, true},
        {Measure::Stage, Comparison::Less, 1, false},           {Measure::Null, Comparison::Equal, 0, false},
    };
    for (const auto& one : cases) {
        // The difference of the pointers is the index of the case, which names the row that
        // failed.
        EXPECT_EQ(When(one.measure, one.comparison, one.value).CheckCondition(), one.holds) << "case " << &one - cases;
    }
}

TEST_F(BossToolkitTest, StagesFireInOrderOnceEachWhileACyclicOneBesideThemRepeats) {
    // Both stages hold at a health of 70, so only the first one's actionTime of 1 keeps the second
    // back. That is why 0.9 seconds show a alone.
    AddStage('a', 80).actionTime = 1;
    AddStage('b', 80);
    AIBossFight::AIFightStage& beside = AddStage('-', 30);
    beside.assync = beside.cyrcled = true;
    beside.cooldown = 2;

    boss->health = 70;
    Run("wait 0.9");
    EXPECT_EQ(fired, "a");
    Run("wait 5");
    boss->health = 20;
    Run("wait 5");
    // Five seconds with a cooldown of 2 leave room for three firings, at about 0, 2 and 4. The
    // repeating stage does not move currentStageID, which stays at the second one, index 1.
    EXPECT_EQ(fired, "ab---");
    EXPECT_EQ(rules->currentStageID, 1);
}

}  // namespace
