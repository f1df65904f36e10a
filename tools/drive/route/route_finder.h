#pragma once

#include <compare>
#include <map>
#include <optional>
#include <vector>

#include "drive/route/survey.h"

namespace drive {

/// A place to stand: at this x, and on a floor between these heights.
struct Goal {
    static constexpr float kAnyHeight = 1000;

    float x = 0;
    float low = -kAnyHeight;
    float high = kAnyHeight;
    /// How far from `x` is near enough.
    float slack = 0.3f;

    /// 0 for a place that meets it.
    float DistanceFrom(engine::Vec2 feet) const;
};

/// A leap of a route, and where it should end. The hero walks from one to the next.
struct Hop {
    Leap leap;
    engine::Vec2 landing;
};

struct Route {
    std::vector<Hop> hops;
    engine::Vec2 end;
    /// Otherwise it ends as near to the goal as the hero can get.
    bool arrives = false;
};

/// Searches a survey for the quickest way that keeps clear of edges and of what hurts.
class RouteFinder {
public:
    /// Where a hero stands, rounded to the search's grid.
    struct Spot {
        int x;
        int y;

        static Spot Of(engine::Vec2 feet);
        auto operator<=>(const Spot&) const = default;
    };

    explicit RouteFinder(const Survey& survey) : survey(survey) {}

    Route Find(engine::Vec2 start, const Goal& goal);
    /// Every place that the last search got to: all that can be reached, if it did not arrive.
    std::vector<engine::Vec2> Reached() const;

    /// The landing of a leap that ends on the same floor even if the hero takes off a little early or late.
    static std::optional<Landing> SureLanding(const Survey& survey, const Leap& leap);

private:
    struct Visit {
        engine::Vec2 feet;
        float cost = 0;
        std::optional<Spot> previous;
        std::optional<Leap> leap;
        bool isExpanded = false;
    };

    std::optional<engine::Vec2> OnGrid(engine::Vec2 feet) const;
    void Expand(const Visit& from);
    void TryLeap(const Visit& from, const Leap& leap);
    bool Improves(engine::Vec2 feet, float cost) const;
    void Offer(const Visit& visit);
    float Risk(engine::Vec2 feet) const;
    Route RouteTo(const Visit& last) const;

    const Survey& survey;
    Goal wanted;
    std::map<Spot, Visit> visits;
    std::multimap<float, Spot> frontier;
};

}  // namespace drive
