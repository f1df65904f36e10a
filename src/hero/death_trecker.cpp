/*
 * Stores the hero's two return places in one component and tests whether he lies in a zone that
 * rules out revival on the spot.
 */
#include "hero/death_trecker.h"

#include <algorithm>

#include "hero/character.h"

namespace game {

using namespace engine;

DESCRIBE(DeathTrecker, STATE(checkPoint, lastPoint), STATICS(deathTrecker));
DESCRIBE(KillNonRevive, FIELDS(maxOffsetX, maxOffsetY));

void DeathTrecker::OnCreate() {
    deathTrecker = this;
}

DeathTrecker& DeathTrecker::Ensure() {
    // Adding the component runs OnCreate, which fills deathTrecker before it is dereferenced
    // below.
    if (!deathTrecker) GameObject::Create("DeathTrecker")->Add<DeathTrecker>();
    return *deathTrecker;
}

void DeathTrecker::SetPosition(Vec2 position) {
    if (deathTrecker) deathTrecker->lastPoint = position;
}

void DeathTrecker::SetCheckPoint(Vec2 point) {
    Log::Info("CP: ({:.1f}, {:.1f})", point.x, point.y);
    checkPoint = point;
}

bool KillNonRevive::CheckZones() {
    const Ref<Character> hero = Character::activeCharacter;
    // Without a hero the answer is true; with one, a single zone around him makes it false.
    return !hero || std::ranges::none_of(FindAll<KillNonRevive>(),
                                         [&](Ref<KillNonRevive> zone) { return zone->InTheArea(hero->Position()); });
}

bool KillNonRevive::InTheArea(Vec2 point) const {
    const Vec2 offset = point - Position();
    // The offsets are half sizes and the edge counts as inside: a maxOffsetX of 3 covers a width
    // of 6.
    return std::abs(offset.x) <= maxOffsetX && std::abs(offset.y) <= maxOffsetY;
}

}  // namespace game
