/*
 * Keeps achievement counters and unlocks an achievement once they are complete. `SetData` turns an
 * increment into a total and passes it to `SetStrongData`, which stores it and calls
 * `CheckUnlock`. Without a `manager`, lookups find nothing and changes are dropped.
 */
#include "online/achievements/achievement_manager.h"

#include "online/achievements/achievement_views.h"
#include "online/achievements/achievements_base.h"
#include "online/online_service.h"
#include "platform/preferences.h"

namespace game {
using namespace engine;

namespace {

Achievement* Find(const std::string& link) {
    return AchievementManager::manager ? AchievementsBase::GetAchievement(link) : nullptr;
}

}  // namespace

void AchievementManager::OnEnable() {
    // The first manager stays; a later one removes itself.
    if (manager && manager != this) return RemoveComponent();
    manager = this;
}

void AchievementManager::SetData(const std::string& link, const std::string& condition, int value) {
    if (!manager) return;
    if (condition == "Beginner" || condition == "Lovercoins" || condition == "ExpertCoin") {
        Log::Info("Coin Added To Achieve!");
    }
    // A count of 4 and a value of 1 store 5.
    SetStrongData(link, condition, CheckCondition(link, condition) + value);
}

void AchievementManager::SetStrongData(const std::string& link, const std::string& condition, int value) {
    Achievement* achievement = Find(link);
    // Once unlocked, the counters stay as they are and the achievement is not announced again from
    // here.
    if (!achievement || achievement->unlocked || achievement->conditions.empty()) return;
    achievement->SetCount(condition, value);
    platform::Preferences::Save();
    CheckUnlock(*achievement);
}

bool AchievementManager::IsUnlocked(const std::string& link) {
    const Achievement* achievement = Find(link);
    // Judges by the counters, not by the `unlocked` flag.
    return achievement && achievement->IsRightPlatform() && achievement->IsComplete();
}

int AchievementManager::CheckCondition(const std::string& link, const std::string& condition) {
    const Achievement* achievement = Find(link);
    return achievement ? achievement->Count(condition) : 0;
}

void AchievementManager::CheckUnlock(Achievement& achievement) {
    // On the wrong platform the counts are still kept, but nothing is unlocked or reported.
    if (!manager || !achievement.IsRightPlatform()) return;
    achievement.unlocked = achievement.IsComplete();
    if (!achievement.unlocked) return;
    UIAchievements::ShowAchievement(achievement);
    GooglePlayManager::UnlockAchievement(achievement.gp_link);
}

DESCRIBE(AchievementManager, METHODS(SetData, SetStrongData, IsUnlocked, CheckCondition), STATICS(manager));

}  // namespace game
