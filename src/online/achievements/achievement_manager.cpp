#include "online/achievements/achievement_manager.h"

#include "platform/preferences.h"

namespace game {

using platform::Preferences;

DESCRIBE(AchievementManager, METHODS(SetData), STATICS(manager));

void AchievementManager::SetData(const std::string& link, const std::string& condition, int value) {
    if (!manager) return;
    const std::string key = link + "_" + condition;
    Preferences::SetInt(key, Preferences::GetInt(key) + value);
    Preferences::Save();
}

}  // namespace game
