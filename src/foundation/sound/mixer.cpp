/*
 * Works out one effects volume and one music volume in every physics step and hands them to the
 * registered questers. Both are scaled by a shared fade, which MakeSoundUp and MakeSoundDown
 * restart. These static calls, like those that add and remove questers, act on the mixer held in
 * sound and do nothing without one.
 */
#include "foundation/sound/mixer.h"

#include "engine/core.h"
#include "engine/ui/controls.h"
#include "foundation/settings/settings_screen.h"
#include "interface/hud/inventory.h"
#include "interface/menus/pause_manager.h"

namespace game {
using namespace engine;

namespace {

constexpr float kFadeInStart = -0.05f;
/// Below zero, so that a fade-out reaches silence and does not just approach it.
constexpr float kFadeOutTarget = -0.5f;
constexpr float kCleaningPeriod = 10;
constexpr int kFramesBetweenSaves = 300;

}  // namespace

void TotalSound::MakeSoundDown() {
    if (!sound) return;
    // Fading out starts from full volume, even if a fade-in was still under way.
    sound->upDownPercent = 1;
    sound->soundUp = false;
}

void TotalSound::MakeSoundUp() {
    if (!sound) return;
    sound->upDownPercent = kFadeInStart;
    sound->soundUp = true;
}

void TotalSound::AddListener(SoundQuester& quester) {
    if (!sound) return;
    sound->questers.push_back(quester);
    // Gives the newcomer the volumes now in force instead of leaving it until the next physics
    // step.
    sound->ApplyVolumes(quester);
}

void TotalSound::RemoveListener(SoundQuester& quester) {
    if (sound) std::erase(sound->questers, &quester);
}

void TotalSound::OnCreate() {
    sound = this;
    MakeSoundUp();
}

void TotalSound::OnStart() {
    settingsData = SettingsPackage::Load();
    StartRoutine(KeepListClean());
}

Routine TotalSound::KeepListClean() {
    while (true) {
        co_await Seconds(kCleaningPeriod);
        // One-shots add a reference to the shared list with each play; this drops those whose
        // objects are gone.
        ClearList();
    }
}

void TotalSound::OnPhysicsStep() {
    // Loading saves the store, and with it whatever other parts of the game have left unsaved.
    if (Time::FrameCount() % kFramesBetweenSaves == 0) SettingsPackage::Load();

    // The fade has to advance first, because the volumes below are multiplied by it.
    Fade();
    const Volumes base = BaseVolumes();
    // Only effects are muted by these windows; music keeps its volume.
    const bool effectsAreMuted = UIPauseManager::IsActive() || UIGameInventory::IsActive();
    _volumeEffects = effectsAreMuted ? 0 : base.effects * upDownPercent;
    _volumeMusic = base.music * upDownPercent;
    // Controls sound for themselves, and are heard in the pause window too.
    Control::soundVolume = base.effects * upDownPercent;
    for (const Ref<SoundQuester>& quester : questers) {
        if (quester) ApplyVolumes(*quester);
    }
}

void TotalSound::Fade() {
    const float target = soundUp ? 1 : kFadeOutTarget;
    // With a blend factor of 0.5, a fade at 0.2 heading for -0.5 lands on -0.15 and is clamped to
    // 0, where it then stays.
    upDownPercent = std::max(Lerp(upDownPercent, target, soundChangeSpeed * Time::Delta()), 0.0f);
}

TotalSound::Volumes TotalSound::BaseVolumes() const {
    if (useDefaulSet) return {volDefSlider, musDefSlider};
    // While either settings component is started, its current values count, so a change is heard
    // at once. Otherwise the copy loaded in OnStart is used.
    if (SettingManager::IsStarted() || MenuSettings::IsStarted()) {
        return {SettingManager::GetSoundVolume(), SettingManager::GetMusicVolume()};
    }
    return {settingsData.volVolume, settingsData.musicVolume};
}

void TotalSound::ApplyVolumes(const SoundQuester& quester) const {
    for (const SoundListener& listener : quester.listeners) {
        listener.SetVolume(listener.musicSound ? _volumeMusic : _volumeEffects);
    }
}

DESCRIBE(TotalSound, ORDER(-50), FIELDS(useDefaulSet, volDefSlider, musDefSlider, soundChangeSpeed),
         STATICS(sound, overallSoundLines), STATE(_volumeEffects, _volumeMusic, upDownPercent, soundUp),
         METHODS(MakeSoundDown, MakeSoundUp));

}  // namespace game
