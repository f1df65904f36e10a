#pragma once

#include <vector>

#include "engine/core/math.h"

namespace game {
class Character;
}

namespace dead_ends {

/// What a search of one level has found.
struct Verdict {
    /// How many places the hero can get to from the start.
    std::size_t reached = 0;
    /// The feet on each place that leads nowhere.
    std::vector<engine::Vec2> caught;
    bool finishes = false;
};

/// Searches the level that has just begun for places from which the hero can reach neither its end nor a death.
Verdict JudgeLevel(game::Character& hero);

}  // namespace dead_ends
