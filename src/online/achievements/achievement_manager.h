#pragma once

#include <string>

#include "engine/core.h"

namespace game {

struct Achievement;

/// Counts progress towards achievements. A scene without one, or without the list, counts nothing.
class AchievementManager : public engine::Component {
public:
    static inline engine::Ref<AchievementManager> manager;

    /// Adds to the counter of one condition of an achievement, unless that is unknown or unlocked already.
    static void SetData(const std::string& link, const std::string& condition, int value);
    /// The same, but the value replaces the count.
    static void SetStrongData(const std::string& link, const std::string& condition, int value);
    static bool IsUnlocked(const std::string& link);
    /// A counter's value.
    static int CheckCondition(const std::string& link, const std::string& condition);
    /// If its counters are complete: marks it, pops it up and reports it.
    static void CheckUnlock(Achievement& achievement);

private:
    void OnEnable() override;
};

}  // namespace game
