/*
 * Ties a set of audio sources to the mixer's volumes. Enabling a quester silences its sources and
 * schedules LateEnable to start them; OnStart registers it with the mixer, which from then on sets
 * loudness through SoundListener::SetVolume. One-shots go through StartOverall, which replaces the
 * scheduled start with one at the end of the frame.
 */
#include "foundation/sound/sound_quester.h"

#include "engine/core.h"
#include "foundation/smart_math.h"
#include "foundation/sound/mixer.h"

namespace game {
using namespace engine;

namespace {

constexpr float kStartDelay = 0.01f;

}  // namespace

void SoundListener::SetVolume(float volume) const {
    if (!source) return;
    const bool fades = useDistanceRate && pointOfRate;
    const float rate = fades ? SmartMath::GetRateByDistanceToCharacter(pointOfRate->Position(), distance) : 1;
    // With a mixer present, a 3D source takes the effects volume alone, and the passed volume,
    // multiply and rate play no part. Otherwise the three are multiplied: 0.8 * 0.5 * 0.5 gives
    // 0.2.
    source->volume = is3D && TotalSound::sound ? TotalSound::sound->_volumeEffects : volume * multiply * rate;
}

void SoundQuester::StartOverall() {
    CancelCalls("LateEnable");  // It would start the sound over a frame later, which is heard as a stutter.
    StartRoutine(PlayAtEndOfFrame());
}

Routine SoundQuester::PlayAtEndOfFrame() {
    co_await EndOfFrame();
    PlaySources();
}

void SoundQuester::LateEnable() {
    if (!TotalSound::sound) return;
    // Repeated here because OnCreate skips it when there is no mixer yet, and listeners may have
    // been added since.
    PrepareSources();
    PlaySources();
}

void SoundQuester::OnCreate() {
    if (TotalSound::sound) PrepareSources();
}

void SoundQuester::OnEnable() {
    for (const SoundListener& listener : listeners) {
        // Keeps a source from being heard at a leftover volume before the mixer has set the right
        // one.
        if (listener.source) listener.source->volume = 0;
    }
    CallAfter("LateEnable", kStartDelay);
}

void SoundQuester::OnStart() {
    TotalSound::AddListener(*this);
}

void SoundQuester::OnFrame() {
    for (const SoundListener& listener : listeners) {
        if (!listener.source || !listener.useDistanceRate) continue;
        // Renewed in every frame, so a change to the listener's distance reaches the source
        // without a restart.
        listener.source->minDistance = 0;
        listener.source->maxDistance = listener.distance;
    }
}

void SoundQuester::OnDestroy() {
    TotalSound::RemoveListener(*this);
}

void SoundQuester::PrepareSources() const {
    for (const SoundListener& listener : listeners) {
        if (!listener.source) continue;
        listener.source->dopplerLevel = 0;
        listener.source->spatialBlend = listener.is3D ? 1 : 0;
    }
}

void SoundQuester::PlaySources() const {
    for (const SoundListener& listener : listeners) {
        if (listener.source) listener.source->Play();
    }
}

// Switches the questers' whole objects, not their volumes, so anything else on those objects goes
// on and off with them.
void StaticSound::Toggle(bool toggle) {
    if (!staticSound) return;
    for (const Ref<SoundQuester>& quester : staticSound->soundQuesters) {
        if (quester) quester->Owner().SetActive(toggle);
    }
}

DESCRIBE(SoundListener, FIELDS(title, source, multiply, musicSound, is3D, useDistanceRate, pointOfRate, distance));
DESCRIBE(SoundQuester, FIELDS(listeners), METHODS(StartOverall, LateEnable));
DESCRIBE(StaticSound, FIELDS(soundQuesters), STATICS(staticSound), METHODS(Toggle));

}  // namespace game
