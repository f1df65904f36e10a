#include "bosses/boss_room.h"

namespace game {

using BossRoomData = BossRoom::BossRoomData;
using BossRoomFace = BossRoomData::BossRoomFace;

DESCRIBE(BossRoomFace, FIELDS(health, face, bossName));
DESCRIBE(BossRoomData, FIELDS(name, bossFace));
DESCRIBE(BossRoom, STATE(IsInited), STATICS(bossRoom));

void BossRoom::RestartBossRoom() {
    if (bossRoom) bossRoom->isInited = false;
}

}  // namespace game
