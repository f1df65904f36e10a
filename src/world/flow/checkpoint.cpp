/*
 * Each hero touch saves the level data, then, if a game helper exists, hands the hero a respawn
 * point beside the checkpoint and saves through the helper.
 */
#include "world/flow/checkpoint.h"

#include <utility>

#include "foundation/snapshot/level_snapshot.h"
#include "interface/results/level_info.h"
#include "world/hero_contact.h"

namespace game {
using namespace engine;
namespace {

constexpr Vec2 kRespawnOffset{0.5f, -1.4f};

}  // namespace

DESCRIBE(Checkpoint, FIELDS(onReached));

void Checkpoint::OnTriggerEnter(Collider& other) {
    if (!HeroOf(other)) return;
    UILevelInfo::SaveData();
    if (!GameHelper::activeGameHelper) return;
    Character::activeCharacter->CatchCheckPoint(Position() + kRespawnOffset);
    GameHelper::activeGameHelper->Save();
    // The exchange sets the flag as it reads it. A touch that returned earlier for want of a
    // helper doesn't count as the first visit.
    if (!std::exchange(wasReached, true)) onReached.Invoke();
}

}  // namespace game
