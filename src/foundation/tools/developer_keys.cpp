/*
 * Watches the typed letters for two configured combinations and wipes or unlocks progress when one
 * appears. OnFrame gathers letters in inputCombo until a pause clears them, and Consume looks for
 * a match and empties the buffer. AreCheatKeysOn is a separate switch that these combinations do
 * not consult.
 */
#include "foundation/tools/developer_keys.h"

#include <cctype>

#include "engine/core.h"
#include "engine/input/input.h"
#include "interface/results/story_progress.h"
#include "online/achievements/achievements_base.h"
#include "online/online_service.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace game {
using namespace engine;
using platform::GameServices;
using platform::Preferences;
using platform::Settings;

namespace {

constexpr float kLongestPause = 0.5f;
constexpr int kLastLevel = 21;
constexpr int kHeroUnlocked = 100;

std::string InCapitals(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

void LockAchievements(AchievementsBase& list) {
    list.Refresh();
    for (const Achievement& achievement : list.achievementBase) {
        if (!achievement.IsRightPlatform()) continue;
        GameServices::Active().ReportProgress(achievement.gp_link, 0, [](bool success) {
            if (success) Log::Info(">>> Something gones OK!");
        });
    }
}

}  // namespace

bool AreCheatKeysOn() {
    return Settings::GetInt("developer.cheatKeys") != 0;
}

void PlayerPrefsPlus::OnCreate() {
    comboToClean = InCapitals(Settings::GetString("developer.comboToClean"));
    comboToOpen = InCapitals(Settings::GetString("developer.comboToOpen"));
}

void PlayerPrefsPlus::OnFrame() {
    const std::string typed = InCapitals(Input::TypedText());
    if (typed.empty()) {
        // Time counts down only in frames without typing, and each new letter sets it back to 0.5.
        timeToFlush -= Time::Delta();
        if (timeToFlush <= 0) inputCombo.clear();
        return;
    }
    // A combination typed key by key therefore needs distinct letters: A, B, A leaves "AB" in the
    // buffer.
    if (inputCombo.find(typed) != std::string::npos) return;  // A held key repeats.
    inputCombo += typed;
    timeToFlush = kLongestPause;
    // A match empties the buffer, so one letter cannot set off both actions.
    if (Consume(comboToClean)) CleanAll();
    if (Consume(comboToOpen)) OpenAll();
}

bool PlayerPrefsPlus::Consume(const std::string& combination) {
    // An empty string is found in any text, so without the first test an unset combination would
    // match at every new letter.
    if (combination.empty() || inputCombo.find(combination) == std::string::npos) return false;
    inputCombo.clear();
    return true;
}

void PlayerPrefsPlus::CleanAll() {
    Preferences::DeleteAll();
    Preferences::Save();
    if (AchievementsBase::aBase) LockAchievements(*AchievementsBase::aBase);
    GooglePlayManager::SaveGame();
    GameServices::Active().ShowAchievementsView();
}

void PlayerPrefsPlus::OpenAll() {
    OpenLevelsUpTo(kLastLevel);
    Preferences::SetInt("CharZorun", kHeroUnlocked);
    Preferences::SetInt("CharSivi", kHeroUnlocked);
    Preferences::Save();
    GooglePlayManager::SaveGame();
}

DESCRIBE(PlayerPrefsPlus, STATE(inputCombo), METHODS(CleanAll, OpenAll));

}  // namespace game
