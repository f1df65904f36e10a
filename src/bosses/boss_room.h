#pragma once

#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/render/picture.h"
#include "foundation/text/translated_text.h"

namespace game {

/// The closed room of a boss fight.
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

    static inline engine::Ref<BossRoom> bossRoom;

    engine::Event eventByEnd;
    bool isInited = false;

    /// The fight has been set up.
    static bool IsInited() { return bossRoom && bossRoom->isInited; }
    /// Ends a running fight without a winner.
    static void RestartBossRoom();

private:
    void OnCreate() override { bossRoom = this; }
};

}  // namespace game
