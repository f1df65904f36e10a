/*
 * Registers the markers and tests points against the square round `siviRoom`; without a room, no
 * point is inside.
 */
#include "bosses/sivi/markers.h"

namespace game {

using namespace engine;

DESCRIBE(CorruptionPoint);
DESCRIBE(SiviEscapePoint);
DESCRIBE(SiviRoom, FIELDS(maxOffset), STATICS(siviRoom));

bool SiviRoom::IsInArea(Vec2 point) {
    return siviRoom && Rect::Around(siviRoom->Position(), Vec2(2, 2) * siviRoom->maxOffset).Contains(point);
}

}  // namespace game
