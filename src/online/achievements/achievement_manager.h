#pragma once

#include <string>

#include "engine/core.h"

namespace game {

/// Counts progress towards achievements.
class AchievementManager : public engine::Component {
public:
    static inline engine::Ref<AchievementManager> manager;

    /// Adds to the counter of one condition of an achievement.
    static void SetData(const std::string& link, const std::string& condition, int value);

private:
    void OnCreate() override { manager = this; }
};

}  // namespace game
