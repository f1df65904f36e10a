/*
 * Keeps the counters of achievements in the preference store and works out the rest from them.
 * Refresh sets each unlocked flag from its counters when the list is enabled, and SetAsUnlocked
 * raises the counters so that the next Refresh agrees. The static functions reach the list through
 * aBase and do nothing, or return null, without it.
 */
#include "online/achievements/achievements_base.h"

#include "foundation/smart_math.h"
#include "foundation/text/languages.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace game {
using namespace engine;
using platform::Device;
using platform::Preferences;

Achievement Achievement::FromContent(const Node& node) {
    Achievement read;
    ReadRecord(typeid(Achievement*), &read, node, nullptr);
    read.rus = read.name.In(LangSource::kRussian);
    read.eng = read.name.In(LangSource::kEnglish);
    read.rus_desc = read.description.In(LangSource::kRussian);
    read.eng_desc = read.description.In(LangSource::kEnglish);
    // Content may leave out the title and the locked icon; both fall back to what was read above,
    // so this comes last.
    if (read.title.empty()) read.title = read.eng;
    if (!read.dis_icon) read.dis_icon = read.icon;
    return read;
}

int Achievement::Count(const std::string& condition) const {
    // The link "boss" with the condition "kills" is stored as "boss_kills". Changing either in
    // content leaves the old count behind under its old key.
    return Preferences::GetInt(link + "_" + condition);
}

void Achievement::SetCount(const std::string& condition, int count) const {
    Preferences::SetInt(link + "_" + condition, count);
}

bool Achievement::IsComplete() const {
    // With no conditions this is true, while progress() gives 0.
    return std::ranges::all_of(conditions, [this](const auto& goal) { return Count(goal.condition) >= goal.value; });
}

float Achievement::progress() const {
    float sum = 0;
    for (const auto& [condition, target] : conditions) {
        // The count is capped so that a surplus cannot make up for another condition. Counts of 25
        // of 10 and 1 of 4 give 100 and 25, so 62.5 in all.
        sum += SmartMath::Percent(static_cast<float>(target), static_cast<float>(std::min(Count(condition), target)));
    }
    return conditions.empty() ? 0 : sum / static_cast<float>(conditions.size());
}

bool Achievement::IsRightPlatform() const {
    return platform == AchievementPlatform::Any || (platform == AchievementPlatform::PC && Device::IsDesktop()) ||
           (platform == AchievementPlatform::Mobile && Device::IsPhone());
}

void Achievement::SetAsUnlocked() {
    for (const auto& [condition, target] : conditions) SetCount(condition, target);
    Preferences::Save();
    unlocked = true;
}

void AchievementsBase::OnCreate() {
    // The first list stays registered; a second one removes only its own component.
    if (aBase) return RemoveComponent();
    aBase = this;
}

void AchievementsBase::Refresh() {
    for (Achievement& achievement : achievementBase) {
        achievement.unlocked = achievement.IsComplete();
        if (achievement.unlocked) Log::Info("Achievement unlocked: {}", achievement.title);
    }
}

Achievement* AchievementsBase::GetAchievement(std::string_view link) {
    if (!aBase) return nullptr;
    // If two achievements share a link, the first is found.
    const auto found = std::ranges::find(aBase->achievementBase, link, &Achievement::link);
    return found != aBase->achievementBase.end() ? &*found : nullptr;
}

Achievement* AchievementsBase::GetAchievement(int ID) {
    // The pointer leads into the vector, so adding or removing achievements would invalidate it.
    return aBase && ID >= 0 && ID < std::ssize(aBase->achievementBase) ? &aBase->achievementBase[ID] : nullptr;
}

void AchievementsBase::CleanAll() {
    if (!aBase) return;
    for (Achievement& achievement : aBase->achievementBase) {
        for (const AchievementCondition& goal : achievement.conditions) achievement.SetCount(goal.condition, 0);
        achievement.unlocked = false;
    }
}

DESCRIBE_ENUM(AchievementPlatform, Any, PC, Mobile);
DESCRIBE(AchievementCondition, FIELDS(condition, value));
DESCRIBE(Achievement, FIELDS(title, link, gp_link, icon, dis_icon, name, description, platform, conditions));
DESCRIBE(AchievementsBase, FIELDS(achievementBase), METHODS(CleanAll), STATICS(aBase));

}  // namespace game
