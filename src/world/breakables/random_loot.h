#pragma once

#include <string>
#include <vector>

#include "engine/core.h"

namespace game {

/// The drop table of the breakable on its object.
class RandomLoot : public engine::Component {
public:
    struct RandomLootData {
        std::string title;
        /// In percent.
        float chance = 0;
        engine::Template item;
        engine::Vec2 offset;
    };

    /// Of several rows that pass a roll, the last is never picked.
    std::vector<RandomLootData> loot;

    /// Drops the loot, and counts towards the achievement for smashing things.
    void OnDestroyInvoke();
    /// Rolls until a row passes, and drops one item.
    void SearchForLoot();

private:
    void OnStart() override;

    /// The rolls made so far.
    int _calls = 0;
};

}  // namespace game
