#pragma once

#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/render/picture.h"
#include "foundation/text/translated_text.h"

namespace game {

class EnemyBoss;
class RoomEnterTrigger;

/// Stages a level's boss fight: starts it when the hero walks in, and clears it away when he has won or died.
class BossRoom : public engine::Component {
public:
    /// What the boss panel shows.
    struct BossRoomData {
        /// The boss as it is from `health` percent downwards.
        struct BossRoomFace {
            int health = 100;
            engine::Picture face;
            ModalSource bossName;
        };

        std::string name;
        /// By falling health.
        std::vector<BossRoomFace> bossFace;
    };

    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    static inline engine::Ref<BossRoom> bossRoom;

    engine::Ref<engine::GameObject> bossAwakePoint;
    /// Optional: where the hero is put as the fight starts, and where he is first revived on the spot.
    engine::Ref<engine::GameObject> characterAwakePoint;
    engine::Ref<engine::GameObject> chacacterCheckPoint;
    engine::TemplateOf<EnemyBoss> currentEasyBossPreff;
    engine::TemplateOf<EnemyBoss> currentHardBossPreff;
    /// Shown during the fight, and hidden during it.
    Objects enableList;
    Objects disableList;
    engine::Ref<RoomEnterTrigger> trigger;
    /// Fired once the beaten boss is gone. It has to keep the hero from starting the fight again.
    engine::Event eventByEnd;
    bool useHealthBar = true;
    BossRoomData bossRoomData;

    /// The fight is running.
    bool roomInited = false;
    engine::Ref<EnemyBoss> currentBoss;

    static bool IsInited() { return bossRoom && bossRoom->roomInited; }
    /// Ends a running fight without a winner.
    static void RestartBossRoom();

    void EnterBossRoom();
    void ExitBossRoom();
    /// Switches the two lists for the fight, or back. What belongs to the level's difficulty is hidden during it.
    void CheckLists(bool enable);

private:
    void OnCreate() override { bossRoom = this; }
    void OnFrame() override { FeedPanel(); }
    void OnPhysicsStep() override;

    void CreateBoss();
    void PlaceHero() const;
    void FeedPanel() const;
};

/// The way into a boss room.
class RoomEnterTrigger : public engine::Component {
public:
    engine::Ref<BossRoom> bossRoom;
    /// The fight is running, and the trigger does nothing.
    bool activeRoomTrigger = false;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Marks what a fight scatters about its room. It goes when the fight ends, so that the next one starts clean.
class FightLeftover : public engine::Component {};

/// Lets an event end the level.
class BossRoomUtils : public engine::Component {
public:
    void TriggerNextLevel();
};

}  // namespace game
