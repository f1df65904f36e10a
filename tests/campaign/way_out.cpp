// A search of a level for places where a living hero is caught for good. From every place that he can get to from
// the start, the exit must still be reached, or else a death, after which he starts again at a checkpoint.
//
// The model is a grid of cells, taken from the colliders of the level as it stands when it has just begun:
// - A cell is solid where rock covers its middle. Breakables are left out, since every hero can break them.
// - The hero stands on the top of a solid cell or of a platform, in the cell above it, and needs the room that his
//   capsule takes. He walks from cell to cell, and leaves one by a walk off its edge or by a jump, steering for one
//   column in the air at his air speed, with his own jump speed and gravity, and lands on the first floor under his
//   feet. He neither glides nor casts, so he does no more than the real hero can.
// - A moving platform or a hoist is floor wherever its deck passes, and joins all those places into one ride. A fall
//   may also pass through them, since the deck is elsewhere most of the time. A teleporter takes him to its exit.
// - A door or a gate is rock until its key, its lever or a zone that calls on it can be reached; a boss room's way
//   out, until its entrance can.
// - A floor that a zone sets active, such as a bridge called up from a plate, bears him once the zone can be reached.
//   How long it stays is left out: from its deck he gets across, or falls to a death.
// - A crumbling platform bears him on the way in, but not on the way out: it may lie at the bottom by then.
// - Water, kill zones and the depths below the level are a death.

#include "campaign/way_out.h"

#include <deque>
#include <map>

#include "bosses/boss_room.h"
#include "campaign/cell_map.h"
#include "enemies/enemy.h"
#include "engine/core/world.h"
#include "world/breakables/destructable.h"
#include "world/doors/doors.h"
#include "world/flow/level_exit.h"
#include "world/flow/teleporter.h"
#include "world/platforms/special_platforms.h"
#include "world/platforms/walkable_platform.h"
#include "world/staging/interactable.h"
#include "world/water/kill_zone.h"

namespace dead_ends {

using namespace game;

namespace {

std::vector<Rect> BlocksOf(const Collider& collider) {
    std::vector<Rect> blocks;
    const GameObject& owner = collider.Owner();
    const Affine pose = Affine::From(owner.Position(), owner.Angle());
    for (const Shape& shape : collider.Shapes(owner.Scale())) blocks.push_back(BoundsOf(shape, pose));
    return blocks;
}

std::vector<Rect> TriggersIn(GameObject& object) {
    std::vector<Rect> triggers;
    object.ForEachInTree([&](GameObject& part) {
        for (const Ref<Collider>& collider : part.GetAll<Collider>()) {
            if (collider->IsTrigger() && part.IsActive()) triggers.push_back(collider->Bounds());
        }
    });
    return triggers;
}

/// The objects that an event calls on, and the one that holds it.
class CalledObjects : public ValueVisitor {
public:
    std::set<const GameObject*> objects;

    void OnReference(Handle& handle) override {
        const Object* target = handle.Target();
        if (const auto* component = dynamic_cast<const Component*>(target)) target = &component->Owner();
        if (const auto* object = dynamic_cast<const GameObject*>(target)) objects.insert(object);
    }
};

/// Whatever opens a door: its key, its lever, or an event zone that calls on it.
std::vector<Rect> OpenersOf(const DoorSystem& door, const std::vector<GameObject*>& all) {
    std::vector<Rect> triggers;
    for (GameObject* object : all) {
        const Ref<Key> key = object->Get<Key>();
        const Ref<HandleTrigger> lever = object->Get<HandleTrigger>();
        const Ref<EventZone> zone = object->Get<EventZone>();
        bool opens = (door.needKey && key && key->key_id == door.key_id) || (lever && lever->targetDoor == &door);
        // The door's own zone only rattles it.
        if (zone && !opens && object != &door.Owner()) {
            CalledObjects called;
            zone->onEnter.Walk(called);
            opens = called.objects.contains(&door.Owner());
        }
        if (opens) std::ranges::copy(TriggersIn(*object), std::back_inserter(triggers));
    }
    return triggers;
}

/// Takes down a level as it stands when it has just begun.
class LevelSurvey {
public:
    explicit LevelSurvey(Character& hero) : hero(hero) {
        for (GameObject* root : World::Current().Roots()) {
            root->ForEachInTree([this](GameObject& object) {
                if (object.IsActive())
                    all.push_back(&object);
                else
                    asleep.insert(&object);
            });
        }
        for (GameObject* object : all) {
            for (const Ref<Collider>& collider : object->GetAll<Collider>()) Sort(*collider);
            if (const Ref<EventZone> zone = object->Get<EventZone>()) AddCalledUp(*object, *zone);
        }
    }

    /// Either as the level begins, or with every crumbling platform gone.
    CellMap Map(bool crumbled = false) const {
        CellMap map(hero, Extent());
        for (const Rect& box : solid) map.AddSolid(box);
        for (const Rect& box : oneWay) map.AddOneWay(box);
        for (const Rect& box : crumbling) {
            if (!crumbled) map.AddOneWay(box);
        }
        for (const Rect& box : deadly) map.AddDeadly(box);
        for (const auto& [deck, path] : rides) map.AddRide(deck, path);
        for (const auto& [trigger, exit] : teleporters) map.AddTeleporter(trigger, exit);
        for (const auto& [owner, lock] : locks) {
            const int index = map.AddLock(lock);
            for (const Rect& box : lock.blocks) map.AddLocked(box, index);
        }
        for (const auto& [triggers, floors] : calledUp) {
            const int index = map.AddLock({.triggers = triggers});
            for (const Rect& box : floors) map.AddCalledUp(box, index);
        }
        return map;
    }

    /// Where the level ends.
    std::vector<Rect> Exits() const {
        std::vector<Rect> exits;
        for (GameObject* object : all) {
            if (object->Get<NextLevel>() || object->Get<FinishLevel>()) {
                std::ranges::copy(TriggersIn(*object), std::back_inserter(exits));
            }
        }
        return exits;
    }

private:
    void Sort(Collider& collider) {
        GameObject& object = collider.Owner();
        if (object.GetInParents<Character>() || object.GetInParents<Enemy>()) return;
        if (object.Get<Diechar>()) std::ranges::copy(BlocksOf(collider), std::back_inserter(deadly));
        if (const Ref<Teleporter> teleporter = object.Get<Teleporter>(); teleporter && teleporter->teleportExit) {
            teleporters.emplace_back(collider.Bounds(), teleporter->teleportExit->Position());
        }
        const Ref<Collider> body = hero.Get<CapsuleCollider>();
        if (collider.IsTrigger() || object.tag == "Item" || !Physics::CanTouch(*body, collider)) return;
        if (object.GetInParents<Destructable>()) return;
        if (const Ref<DoorSystem> door = object.GetInParents<DoorSystem>()) return AddLock(door->Owner(), collider);
        if (const Ref<BossRoom> room = object.GetInParents<BossRoom>(); room && InWayOut(object)) {
            return AddLock(room->Owner(), collider);
        }
        if (AddRide(object, collider)) return;
        if (const Ref<PlatformDrowning> slab = object.GetInParents<PlatformDrowning>(); slab && !slab->isSwimming) {
            std::ranges::copy(BlocksOf(collider), std::back_inserter(crumbling));
            return;
        }
        std::ranges::copy(BlocksOf(collider), std::back_inserter(collider.IsOneWay() ? oneWay : solid));
    }

    /// The floors of whatever asleep the zone wakes, as the zone's triggers open them.
    void AddCalledUp(GameObject& holder, EventZone& zone) {
        CalledObjects called;
        zone.onEnter.Walk(called);
        std::vector<Rect> floors;
        const Ref<Collider> body = hero.Get<CapsuleCollider>();
        for (const GameObject* target : called.objects) {
            const auto found = asleep.find(target);
            if (found == asleep.end()) continue;
            (*found)->ForEachInTree([&](GameObject& part) {
                for (const Ref<Collider>& collider : part.GetAll<Collider>()) {
                    if (!collider->IsTrigger() && Physics::CanTouch(*body, *collider)) {
                        std::ranges::copy(BlocksOf(*collider), std::back_inserter(floors));
                    }
                }
            });
        }
        if (!floors.empty()) calledUp.emplace_back(TriggersIn(holder), floors);
    }

    static bool InWayOut(const GameObject& object) {
        for (const GameObject* part = &object; part; part = part->Parent().Get()) {
            if (part->name == "WayOut") return true;
        }
        return false;
    }

    void AddLock(GameObject& owner, const Collider& collider) {
        Lock& lock = locks[&owner];
        if (lock.blocks.empty()) {
            if (const Ref<DoorSystem> door = owner.Get<DoorSystem>()) lock.triggers = OpenersOf(*door, all);
            if (const Ref<BossRoom> room = owner.Get<BossRoom>(); room && room->trigger) {
                lock.triggers = TriggersIn(room->trigger->Owner());
            }
        }
        std::ranges::copy(BlocksOf(collider), std::back_inserter(lock.blocks));
    }

    bool AddRide(const GameObject& object, const Collider& collider) {
        std::vector<Vec2> path;
        const Ref<WalkablePlatform> platform = object.Get<WalkablePlatform>();
        const Ref<Platformscen> hoist = object.Get<Platformscen>();
        const auto& waypoints = platform ? platform->waypoints
                                : hoist  ? hoist->waypoints
                                         : decltype(hoist->waypoints)();
        if (waypoints.size() < 2 || (platform && (platform->speed <= 0 || platform->stop))) return false;
        // The deck as it is now, moved to each waypoint in turn.
        for (const auto& waypoint : waypoints) path.push_back(waypoint->Position() - object.Position());
        rides.emplace_back(collider.Bounds(), path);
        return true;
    }

    Rect Extent() const {
        Rect extent = Rect::Around(hero.Position(), {});
        for (const Rect& box : solid) extent = {Min(extent.min, box.min), Max(extent.max, box.max)};
        for (const Rect& box : oneWay) extent = {Min(extent.min, box.min), Max(extent.max, box.max)};
        for (const Rect& box : crumbling) extent = {Min(extent.min, box.min), Max(extent.max, box.max)};
        return extent;
    }

    static Vec2 Min(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
    static Vec2 Max(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

    Character& hero;
    std::vector<GameObject*> all;
    std::vector<Rect> solid;
    std::vector<Rect> oneWay;
    std::vector<Rect> crumbling;
    std::vector<Rect> deadly;
    std::vector<std::pair<Rect, std::vector<Vec2>>> rides;
    std::vector<std::pair<Rect, Vec2>> teleporters;
    std::map<const GameObject*, Lock> locks;
    std::set<GameObject*, std::less<>> asleep;
    /// The triggers that call each set of floors up.
    std::vector<std::pair<std::vector<Rect>, std::vector<Rect>>> calledUp;
};

/// Every place that can be reached from the start, with the moves out of it.
std::map<int, std::vector<int>> Reach(const CellMap& map, const std::vector<int>& starts) {
    std::map<int, std::vector<int>> moves;
    std::deque<int> queue(starts.begin(), starts.end());
    for (const int start : starts) moves[start];
    while (!queue.empty()) {
        const int place = queue.front();
        queue.pop_front();
        moves[place] = map.MovesFrom(place);
        for (const int end : moves[place]) {
            if (end >= 0 && !moves.contains(end)) {
                moves[end];
                queue.push_back(end);
            }
        }
    }
    return moves;
}

/// Opens what the hero can open, until nothing more opens.
std::map<int, std::vector<int>> ReachWithLocks(CellMap& map, int start) {
    for (;;) {
        std::map<int, std::vector<int>> moves = Reach(map, {start});
        bool opened = false;
        for (Lock& lock : map.Locks()) {
            const bool touched = std::ranges::any_of(moves, [&](const auto& entry) {
                return std::ranges::any_of(lock.triggers,
                                           [&](const Rect& box) { return map.Touches(entry.first, box); });
            });
            opened |= !lock.open && touched;
            lock.open |= touched;
        }
        if (!opened) return moves;
    }
}

bool IsExit(const CellMap& map, int place, const std::vector<Rect>& exits) {
    return std::ranges::any_of(exits, [&](const Rect& exit) { return map.Touches(place, exit); });
}

/// The places that the moves lead from to an exit or to a death, after which the hero starts again at a checkpoint.
std::set<int> SavedPlaces(const CellMap& map, const std::map<int, std::vector<int>>& moves,
                          const std::vector<Rect>& exits) {
    std::map<int, std::vector<int>> into;
    std::deque<int> queue{kDeath};
    std::set<int> saved{kDeath};
    for (const auto& [place, ends] : moves) {
        for (const int end : ends) into[end].push_back(place);
        if (IsExit(map, place, exits)) {
            saved.insert(place);
            queue.push_back(place);
        }
    }
    while (!queue.empty()) {
        const int place = queue.front();
        queue.pop_front();
        for (const int before : into[place]) {
            if (saved.insert(before).second) queue.push_back(before);
        }
    }
    return saved;
}

/// The way out of a place must not count on a crumbling platform, which may lie at the bottom by then.
Verdict Judge(CellMap& whole, CellMap& crumbled, Vec2 start, const std::vector<Rect>& exits) {
    std::vector<int> reached;
    for (const auto& entry : ReachWithLocks(whole, whole.PlaceOf(start))) reached.push_back(entry.first);
    Verdict verdict{.reached = reached.size()};
    verdict.finishes = std::ranges::any_of(reached, [&](int place) { return IsExit(whole, place, exits); });

    for (std::size_t lock = 0; lock < whole.Locks().size(); ++lock) {
        crumbled.Locks()[lock].open = whole.Locks()[lock].open;
    }
    std::vector<int> standing;
    std::ranges::copy_if(reached, std::back_inserter(standing), [&](int place) { return crumbled.CanStand(place); });
    const std::set<int> saved = SavedPlaces(crumbled, Reach(crumbled, standing), exits);
    for (const int place : standing) {
        if (!saved.contains(place)) verdict.caught.push_back(whole.FeetOf(place));
    }
    return verdict;
}

}  // namespace

Verdict JudgeLevel(Character& hero) {
    const LevelSurvey survey(hero);
    CellMap whole = survey.Map();
    CellMap crumbled = survey.Map(true);
    EXPECT_TRUE(whole.CanStand(whole.PlaceOf(hero.Position())));
    return Judge(whole, crumbled, hero.Position(), survey.Exits());
}

}  // namespace dead_ends
