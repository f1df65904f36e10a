#pragma once

#include "bosses/boss.h"
#include "bosses/boss_room.h"
#include "hero/character.h"
#include "support/campaign_test.h"

/// A shipped boss room with its fight just begun, the greeting left out, and a hero who cannot be hurt until he is
/// told.
template <class BossType>
class BossTest : public CampaignTest {
protected:
    explicit BossTest(std::string level) : level(std::move(level)) {}

    void BeginFight(Difficulty difficulty = Difficulty::EASY) {
        OpenLevel(level, Hero::ZORUN, difficulty);
        Run("wait 1");
        Room().Owner().FindChild("Fight/Greeting")->Destroy();
        EnterRoom();
    }

    void EnterRoom() {
        Player().SetPosition(Room().Owner().FindChild("Entrance")->Position());
        Player().immortalTime = 9999;
        Run("until BossRoom.IsInited == true 1\n wait 0.1");
    }

    void MakeMortal() { Player().immortalTime = 0; }
    /// Stands the hero this far from the middle of the room's floor.
    void PutHero(float x) { Player().SetPosition(Room().Position() + engine::Vec2(x, 0.02f)); }

    /// Kills the hero, lets him come back, and expects the room to be as it was before he ever entered it.
    void DieAndExpectAFreshFight() {
        ASSERT_GT(Number("FightLeftover.count"), 0);
        Run("until Character.lockPlayer == false 10");
        Player().SetHealth(0);
        Run("until Character.isDead == false 30\n wait 0.1");
        Run("expect BossRoom.IsInited == false\n expect EnemyBoss.count == 0\n expect UIBossHealth.inited == false");
        Run("expect FightLeftover.count == 0\n expect AISummon.count == 0\n expect WayOut:active == true");

        EnterRoom();
        EXPECT_EQ(Boss().health, Boss().maxHealth);
    }

    static game::BossRoom& Room() { return *game::BossRoom::bossRoom; }
    static BossType& Boss() { return *Room().currentBoss.template As<BossType>(); }
    static game::Character& Player() { return *game::Character::activeCharacter; }

private:
    std::string level;
};
