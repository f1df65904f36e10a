/*
 * Small components that tie scenes to application events, preferences, permissions and the log.
 * The main one saves the game on a pause and, with the package system on, also stores the level
 * data and the scene number. On return that number decides whether the data is loaded and the
 * scene entered again.
 */
#include "foundation/tools/scene_hooks.h"

#include "engine/core.h"
#include "foundation/loading/scene_loader.h"
#include "foundation/snapshot/level_packer.h"
#include "online/online_service.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace game {
using namespace engine;
using platform::Device;
using platform::Preferences;

namespace {

constexpr double kEarliestQuit = 10;

}  // namespace

void PrefsPoint::OnCreate() {
    Preferences::SetInt(data, point);
    Preferences::Save();
}

void AndroidLevelReloader::LeaveApplication() {
    // Comes before the check so that the game is saved with or without the package system.
    GooglePlayManager::SaveGame();
    if (!SmartPackerManager::USE_PACKAGE_SYSTEM) return;
    SmartPackerManager::SaveAllData();
    Preferences::SetInt(SmartPackerManager::kSceneKey, LoadingSceneManager::lastLoadedScene);
    Preferences::Save();
}

void AndroidLevelReloader::ResumeApplication() {
    const int scene = Preferences::GetInt(SmartPackerManager::kSceneKey);
    // Scene 0 counts as nothing to restore, so a pause there brings no reload on return.
    if (scene == 0 || !SmartPackerManager::USE_PACKAGE_SYSTEM) return;
    SmartPackerManager::LoadAllData();
    LoadingSceneManager::LoadScene(scene);
}

void AndroidLevelReloader::OnApplicationPause(bool paused) {
    paused ? LeaveApplication() : ResumeApplication();
}

void AndroidLevelReloader::OnApplicationQuit() {
    // A quit at 4 only logs the warning, while one at exactly 10 already saves. Saving on a pause
    // has no such limit.
    if (Time::RealNow() < kEarliestQuit) return Log::Warning("The quit event is ignored so soon after start-up");
    GooglePlayManager::SaveGame();
}

void Activerazreheneya::razreshenee() {
    Device::RequestPermission("android.permission.READ_EXTERNAL_STORAGE");
    Device::RequestPermission("android.permission.WRITE_EXTERNAL_STORAGE");
}

void testMy::OnStart() {
    Log::Info("Memory size: {}", Device::MemoryMegabytes());
}

void DebugMark::OnStart() {
    Log::Info("{}", debugMark);
}

void BTNCheck::Check() {
    Log::Info("Button down");
}

DESCRIBE(PrefsPoint, FIELDS(data, point));
DESCRIBE(AndroidLevelReloader, METHODS(LeaveApplication, ResumeApplication));
DESCRIBE(Activerazreheneya, METHODS(razreshenee));
DESCRIBE(testMy);
DESCRIBE(DebugMark, FIELDS(debugMark));
DESCRIBE(BTNCheck, METHODS(Check));

}  // namespace game
