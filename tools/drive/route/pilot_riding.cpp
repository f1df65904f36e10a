/*
 * Carries the hero over gaps on moving platforms. Ride walks him to a place near a platform's
 * stop, boards it, and then repeats one round: leap off to ground that is new, or else wait at the
 * end of the deck and try to change to a platform not yet used. Leaps are first checked with
 * SureLanding and then flown with Fly. The dead ends gathered along the way keep him from getting
 * off where it does not help.
 */
#include <algorithm>

#include "drive/route/pilot.h"
#include "hero/character.h"
#include "world/platforms/walkable_platform.h"

namespace drive {

using namespace engine;
using namespace game;

namespace {

constexpr float kFarthestStop = 5.5f;
/// Short of the hero's best, because the platform goes on moving.
constexpr float kAimsOff[] = {1.5f, 2.5f, 3.5f, 4.5f};
constexpr float kRoomToLand = 0.45f;
constexpr float kHeadroom = 2;
constexpr float kGettingOffLook = 0.1f;
constexpr int kLongestShuffle = 30;

/// How far from the end of a deck the hero keeps.
float RoomOn(const WalkablePlatform& platform) {
    constexpr float kAmpleRoom = 0.6f;
    // A deck 1.2 wide leaves 0.4, and from 1.8 upwards it is the full 0.6.
    return std::min(kAmpleRoom, Survey::DeckOf(platform).Size().x / 3);
}

/// How far a place is from the nearest stop of a platform; nothing if the platform would run into a hero there.
std::optional<float> DistanceToBoard(const WalkablePlatform& platform, Vec2 feet) {
    const Rect deck = Survey::DeckOf(platform);
    Rect swept = deck;
    float distance = Goal::kAnyHeight;
    for (const Ref<GameObject>& waypoint : platform.waypoints) {
        // Taken from where the platform is now, so the stops come out the same wherever it is on
        // its way: at x 4 with a waypoint at x 10, the deck is shifted by 6.
        const Vec2 shift = waypoint->Position() - platform.Position();
        const Rect stop{deck.min + shift, deck.max + shift};
        swept.min = {std::min(swept.min.x, stop.min.x), std::min(swept.min.y, stop.min.y)};
        swept.max = {std::max(swept.max.x, stop.max.x), std::max(swept.max.y, stop.max.y)};
        distance = std::min(distance, Distance(feet, {stop.Center().x, stop.max.y}));
    }
    // Reaches below the swept decks by the headroom, for a hero whom a deck would come down on,
    // but not above them, where he would stand on top. A deck from y 0 to 0.5 that rises by 4 bars
    // feet between -2 and 4.5.
    const Rect danger{swept.min - Vec2(kRoomToLand, kHeadroom), swept.max + Vec2(kRoomToLand, 0)};
    return danger.Contains(feet) ? std::nullopt : std::optional(distance);
}

std::vector<Ref<WalkablePlatform>> MovingPlatforms() {
    std::vector<Ref<WalkablePlatform>> platforms = FindAll<WalkablePlatform>();
    std::erase_if(platforms, [](Ref<WalkablePlatform> platform) { return !Survey::IsMoving(*platform); });
    return platforms;
}

}  // namespace

void Pilot::Ride(const std::optional<Goal>& goal) {
    Settle();
    const float startX = Feet().x;
    Spots deadEnds;
    if (!Carrier()) {
        const Survey survey(Hero(), {});
        RouteFinder finder(survey);
        // Without a goal the search gets one too high to arrive at, so it just collects what can
        // be reached. The dereference below relies on that.
        const Goal nowhere{.low = Goal::kAnyHeight};
        if (finder.Find(Feet(), goal.value_or(nowhere)).arrives) return Travel(*goal);
        // Ground he can already walk to is no gain, so getting off there is ruled out from the
        // start. A hero who begins on a platform has no such list.
        for (const Vec2 place : finder.Reached()) deadEnds.insert(RouteFinder::Spot::Of(place));
        Board(finder.Reached(), goal);
    }

    std::vector<Platform> used;
    while (!TryToGetOff(goal, deadEnds)) {
        const Platform carrier = Carrier();
        if (!carrier) Fail("the hero came off the platform");
        // A platform once ridden is not boarded again, or he could shuttle between two of them.
        if (std::ranges::count(used, carrier) == 0) used.push_back(carrier);
        // With a goal he waits on the side towards it, otherwise on the side away from where he
        // started: from x 2 to a carrier at x 8 gives +6, the right end.
        WaitAtEndOfDeck(carrier, goal ? goal->x - carrier->Position().x : carrier->Position().x - startX);
        for (const Platform& next : MovingPlatforms()) {
            if (std::ranges::count(used, next) == 0 && TryToBoard(next)) break;
        }
    }
    if (goal) Travel(*goal);
}

void Pilot::Board(const std::vector<Vec2>& reachable, const std::optional<Goal>& goal) {
    const Platform platform = GoToNearestPlatform(reachable, goal);
    while (!Carrier()) {
        if (FightWhatIsClose()) GoToNearestPlatform(reachable, goal);
        // A refused attempt runs no frame, so without this the platform would never come closer.
        if (!TryToBoard(platform)) Tick();
    }
}

void Pilot::WaitAtEndOfDeck(Platform carrier, float side) {
    // Worked out anew for each frame, since the deck moves under him. For a deck 6 wide centred on
    // x 10, the right-hand spot is 10 + 3 - 0.6 = 12.4.
    const auto offset = [&] {
        const Rect deck = Survey::DeckOf(*carrier);
        return deck.Center().x + std::copysign(deck.Size().x / 2 - RoomOn(*carrier), side) - Feet().x;
    };
    for (int frame = 0; frame < kLongestShuffle && std::abs(offset()) > kRoomToLand / 2; ++frame) {
        hands.Steer(offset());
        Tick();
    }
    Pause(kGettingOffLook);
}

Pilot::Platform Pilot::Carrier() const {
    // Riding is read from the hero's parent object, so standing on a deck counts only once he is
    // attached to it.
    const Ref<GameObject> parent = Hero().Owner().Parent();
    return parent ? parent->Get<WalkablePlatform>() : nullptr;
}

/// Of the platforms that call within a leap of the reachable ground, takes the one nearest to the goal or the hero.
Pilot::Platform Pilot::GoToNearestPlatform(const std::vector<Vec2>& reachable, const std::optional<Goal>& goal) {
    const Survey survey(Hero(), {});
    Platform chosen;
    Vec2 jetty;
    float chosenScore = 0;
    for (const Platform& platform : MovingPlatforms()) {
        const auto distanceFrom = [&](Vec2 place) {
            const auto distance = survey.HasRoom(place, kRoomToLand) ? DistanceToBoard(*platform, place) : std::nullopt;
            return distance.value_or(Goal::kAnyHeight);
        };
        // Needs at least one reachable place, as the minimum of an empty range is undefined. Unfit
        // places count as kAnyHeight away, so a platform with no fit place is dropped by the next
        // check, as is one without waypoints, which the score below could not handle.
        const Vec2 place = std::ranges::min(reachable, {}, distanceFrom);
        if (distanceFrom(place) > kFarthestStop) continue;

        const auto goalFrom = [&](Ref<GameObject> waypoint) { return goal->DistanceFrom(waypoint->Position()); };
        const float score =
            goal ? goalFrom(std::ranges::min(platform->waypoints, {}, goalFrom)) : Distance(Feet(), place);
        if (chosen && score >= chosenScore) continue;
        chosen = platform;
        chosenScore = score;
        jetty = place;
    }
    if (!chosen) Fail("no moving platform calls anywhere that the hero can get to");
    Travel({.x = jetty.x, .low = jetty.y - kRoomToLand, .high = jetty.y + kRoomToLand, .slack = 0.1f});
    return chosen;
}

bool Pilot::TryToBoard(Platform platform) {
    if (!Hero().grounded() || Distance(Feet(), platform->Position()) > 2 * kFarthestStop) return false;
    const Leap leap{.from = Feet(), .chased = platform};
    const auto landing = RouteFinder::SureLanding(Survey(Hero(), {.withMovingPlatforms = true}), leap);
    // Landing on some other platform, or too near the edge of this one, is refused, and the caller
    // tries again later.
    if (!landing || landing->platform != platform || landing->room < RoomOn(*platform)) return false;
    Fly(leap);
    Settle();
    return true;
}

/// Ground counts if it is new, and leads to the goal if there is one. What turns out not to joins the dead ends.
bool Pilot::TryToGetOff(const std::optional<Goal>& goal, Spots& deadEnds) {
    if (!Hero().grounded()) return false;
    const Survey survey(Hero(), {.withMovingPlatforms = true});
    // Short leaps come first, left before right: from x 10 the aims are 8.5, 11.5, 7.5, 12.5 and
    // so on, and the first that will do is taken.
    for (const float aim : kAimsOff) {
        for (const float side : {-1.0f, 1.0f}) {
            const Leap leap{.from = Feet(), .aim = Feet().x + side * aim};
            const auto landing = RouteFinder::SureLanding(survey, leap);
            if (!landing || landing->platform || landing->hurts || !survey.HasRoom(landing->feet, kRoomToLand))
                continue;
            // Looked up before LeadsTo, which runs a whole route search.
            if (deadEnds.contains(RouteFinder::Spot::Of(landing->feet))) continue;
            if (goal && !LeadsTo(landing->feet, *goal, deadEnds)) continue;
            Fly(leap);
            Settle();
            return true;
        }
    }
    return false;
}

bool Pilot::LeadsTo(Vec2 start, const Goal& goal, Spots& deadEnds) const {
    // Breakables are left out, so ground beyond them still counts as a way on; Plan falls back on
    // the same view.
    const Survey survey(Hero(), {.withBreakables = false});
    RouteFinder finder(survey);
    if (finder.Find(start, goal).arrives) return true;
    // The search keeps to a grid, which the very edge of a ledge may be off.
    deadEnds.insert(RouteFinder::Spot::Of(start));
    // Everything found by the failed search is ruled out with it, so a later leap to the same
    // ground is turned down without searching again.
    for (const Vec2 place : finder.Reached()) deadEnds.insert(RouteFinder::Spot::Of(place));
    return false;
}

}  // namespace drive
