#pragma once

#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/render/picture.h"

namespace game {

enum class AchievementPlatform { Any, PC, Mobile };

/// A counter, and the value that it has to reach.
struct AchievementCondition {
    std::string condition;
    int value = 0;
};

/// One achievement. Its counters are in the preference store; nothing else about it is stored.
struct Achievement {
    std::string title;    ///< For the log.
    std::string link;     ///< What the game reports it by.
    std::string gp_link;  ///< What the game services know it by.
    engine::Picture icon;
    engine::Picture dis_icon;  ///< While it is locked.
    // Its name and its description, which exist in two languages only. Content gives each pair as one text key.
    std::string rus;
    std::string eng;
    std::string rus_desc;
    std::string eng_desc;
    AchievementPlatform platform = AchievementPlatform::Any;
    bool unlocked = false;
    std::vector<AchievementCondition> conditions;

    static Achievement FromContent(const engine::Node& node);

    int Count(const std::string& condition) const;
    void SetCount(const std::string& condition, int count) const;
    /// Every counter has reached its target.
    bool IsComplete() const;
    /// From 0 to 100, with an equal share for each condition.
    float progress() const;
    bool IsRightPlatform() const;
    void SetAsUnlocked();

    // The keys that content gave.
    engine::Phrase name;
    engine::Phrase description;
};

/// The scene's list of achievements, in the order of the menu's page.
class AchievementsBase : public engine::Component {
public:
    static inline engine::Ref<AchievementsBase> aBase;

    std::vector<Achievement> achievementBase;

    /// Null when there is none. Good until the end of the frame.
    static Achievement* GetAchievement(std::string_view link);
    static Achievement* GetAchievement(int ID);
    static void CleanAll();

    /// Works out from the counters which ones are unlocked.
    void Refresh();

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
};

}  // namespace game
