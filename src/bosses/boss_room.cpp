#include "bosses/boss_room.h"

namespace game {

DESCRIBE(BossRoom, STATE(IsInited), STATICS(bossRoom));

void BossRoom::RestartBossRoom() {
    if (bossRoom) bossRoom->isInited = false;
}

}  // namespace game
