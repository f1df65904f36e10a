#pragma once

#include "engine/core.h"

namespace game {

/// The closed room of a boss fight.
class BossRoom : public engine::Component {
public:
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
