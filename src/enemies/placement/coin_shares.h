#pragma once

#include "engine/core.h"

namespace game {

/// An enemy's share of the coins that a level's enemies carry. It is a designer's figure: loot does not depend on it.
class enemy_coins : public engine::Component {
public:
    /// From 1 to 4, for a tenth to four tenths.
    int priority = 0;
    int coins = 0;
};

/// Works out every `enemy_coins` of the level.
class enemy_manager : public engine::Component {
public:
    int all_coins = 0;
    int Max_priority = 1;

private:
    void OnFrame() override;

    /// Frames since the level began.
    int timer = 0;
};

}  // namespace game
