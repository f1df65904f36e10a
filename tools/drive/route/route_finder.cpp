/*
 * Plans a route as a best-first search over places to stand, spaced on a grid, with seconds as the
 * cost. Find offers the start, then keeps taking the cheapest spot from the frontier and expanding
 * it into steps, jumps and drops, which the survey tries out. Each spot found goes through Offer,
 * which records it in the visits with the spot it came from, and RouteTo follows those links back.
 * The visits and the goal stay in the finder after a search, so Reached tells of the last one
 * until Find clears them.
 */
#include "drive/route/route_finder.h"

#include <algorithm>

namespace drive {

using namespace engine;

namespace {

constexpr float kGrid = 0.25f;
constexpr float kStepHeight = 0.15f;
/// How far the hero may be from the planned spot as he takes off.
constexpr float kTakeOffError = 0.15f;
/// How far past a ledge he has run when he starts to drop.
constexpr float kOverTheEdge = 0.5f;
constexpr float kRoomToStop = 0.2f;
constexpr float kJumpAims[] = {1, 2, 3, 4, 5, 6.5f, 9};
constexpr float kDropAims[] = {0.25f, 1.25f, 2.5f, 5};

// Costs are seconds.
constexpr float kCostPerUnit = 1.0f / 7;
constexpr float kLeapCost = 0.3f;
constexpr float kHarmCost = 3;

struct EdgeRisk {
    float margin;
    float cost;
};
constexpr EdgeRisk kEdgeRisks[] = {{0.2f, 3}, {0.45f, 0.6f}, {0.9f, 0.15f}};

}  // namespace

// Only the excess counts: 0.5 to the side with a slack of 0.3, and 1 below the lowest floor, gives
// a distance of about 1.02.
float Goal::DistanceFrom(Vec2 feet) const {
    return Vec2(std::max(std::abs(feet.x - x) - slack, 0.0f), feet.y - Clamp(feet.y, low, high)).Length();
}

RouteFinder::Spot RouteFinder::Spot::Of(Vec2 feet) {
    return {RoundToInt(feet.x / kGrid), RoundToInt(feet.y / kGrid)};
}

std::optional<Vec2> RouteFinder::OnGrid(Vec2 feet) const {
    const float nearest = static_cast<float>(Spot::Of(feet).x) * kGrid;
    // Near the end of a floor the nearest column may have nothing under it, so its neighbours get
    // a try. Only x is snapped; the height stays that of the real floor.
    for (const float x : {nearest, nearest - kGrid, nearest + kGrid}) {
        if (const auto height = survey.Footing({x, feet.y}, 2 * kStepHeight)) return Vec2(x, *height);
    }
    return std::nullopt;
}

Route RouteFinder::Find(Vec2 start, const Goal& goal) {
    wanted = goal;
    visits.clear();
    frontier.clear();
    // The start is offered even where no footing is found, so the visits are never empty when the
    // next line takes the first one.
    Offer({.feet = OnGrid(start).value_or(start)});

    const Visit* nearest = &visits.begin()->second;
    while (!frontier.empty() && goal.DistanceFrom(nearest->feet) > 0) {
        Visit& visit = visits.at(frontier.extract(frontier.begin()).mapped());
        // A spot that got cheaper is in the frontier more than once, and the dearer entries are
        // dropped here. The mark also makes Improves refuse the spot from now on, so the
        // references to it held here and in Expand are not overwritten; a map keeps them valid
        // while others are added.
        if (std::exchange(visit.isExpanded, true)) continue;
        const bool isNearer = goal.DistanceFrom(visit.feet) < goal.DistanceFrom(nearest->feet);
        // A spot on a brink is still expanded but cannot become the end of the route.
        if (isNearer && survey.HasRoom(visit.feet, kRoomToStop)) nearest = &visit;
        Expand(visit);
    }
    return RouteTo(*nearest);
}

void RouteFinder::Expand(const Visit& from) {
    // Straight up and down again, which can end on a one-way floor overhead.
    TryLeap(from, {.from = from.feet, .aim = from.feet.x});
    for (const float side : {-1.0f, 1.0f}) {
        for (const float aim : kJumpAims) TryLeap(from, {.from = from.feet, .aim = from.feet.x + side * aim});

        const Vec2 next = from.feet + kRight * (side * kGrid);
        if (const auto height = survey.Footing(next, kStepHeight)) {
            const float cost = from.cost + kGrid * kCostPerUnit + (survey.Hurts(next) ? kHarmCost : 0);
            Offer({.feet = {next.x, *height}, .cost = cost, .previous = Spot::Of(from.feet)});
            continue;
        }
        // Drops are tried only on a side where he cannot simply walk on.
        const Vec2 brink = from.feet + kRight * (side * kOverTheEdge);
        for (const float aim : kDropAims) TryLeap(from, {.from = brink, .jumps = false, .aim = brink.x + side * aim});
    }
}

void RouteFinder::TryLeap(const Visit& from, const Leap& leap) {
    const auto landing = survey.Fly(leap);
    const auto feet = landing ? OnGrid(landing->feet) : std::nullopt;
    if (!feet) return;
    float cost = from.cost + landing->seconds + kLeapCost + (landing->hurts ? kHarmCost : 0);
    // The risk can only add to the cost, so a leap that is too dear without it is dropped before
    // the costlier checks. SureLanding comes last because it flies up to three times.
    if (!Improves(*feet, cost)) return;

    cost += Risk(*feet) + (leap.jumps ? Risk(from.feet) : 0);
    if (!Improves(*feet, cost) || !SureLanding(survey, leap)) return;
    Offer({.feet = *feet, .cost = cost, .previous = Spot::Of(from.feet), .leap = leap});
}

std::optional<Landing> RouteFinder::SureLanding(const Survey& survey, const Leap& leap) {
    const auto landing = survey.Fly(leap);
    if (!landing) return std::nullopt;
    for (const float error : {-kTakeOffError, kTakeOffError}) {
        Leap mistimed = leap;
        mistimed.from.x += error;
        // He cannot take off from inside rock, so that error does not count against the leap.
        if (!survey.Fits(mistimed.from)) continue;
        const auto other = survey.Fly(mistimed);
        if (!other || other->platform != landing->platform) return std::nullopt;
        // Heights are compared on still ground only, since a moving platform may be elsewhere by
        // the time of the other landing.
        if (!landing->platform && std::abs(other->feet.y - landing->feet.y) > kStepHeight) return std::nullopt;
    }
    return landing;
}

float RouteFinder::Risk(Vec2 feet) const {
    for (const EdgeRisk& risk : kEdgeRisks) {
        if (!survey.HasRoom(feet, risk.margin)) return risk.cost;
    }
    return 0;
}

bool RouteFinder::Improves(Vec2 feet, float cost) const {
    const auto known = visits.find(Spot::Of(feet));
    return known == visits.end() || (!known->second.isExpanded && cost < known->second.cost);
}

void RouteFinder::Offer(const Visit& visit) {
    if (!Improves(visit.feet, visit.cost)) return;
    visits[Spot::Of(visit.feet)] = visit;
    // The estimate adds the level distance at 7 units a second and leaves height out: a spot
    // reached in 1 second and 7 units away ranks at 2.
    frontier.emplace(visit.cost + std::abs(visit.feet.x - wanted.x) * kCostPerUnit, Spot::Of(visit.feet));
}

Route RouteFinder::RouteTo(const Visit& last) const {
    Route route{.end = last.feet, .arrives = wanted.DistanceFrom(last.feet) == 0};
    // The start has no previous spot and ends the walk back. Steps on foot leave no hop, and the
    // hops come out last first, hence the reversal.
    for (const Visit* visit = &last; visit->previous; visit = &visits.at(*visit->previous)) {
        if (visit->leap) route.hops.push_back({*visit->leap, visit->feet});
    }
    std::ranges::reverse(route.hops);
    return route;
}

std::vector<Vec2> RouteFinder::Reached() const {
    std::vector<Vec2> places;
    for (const auto& [spot, visit] : visits) places.push_back(visit.feet);
    return places;
}

}  // namespace drive
