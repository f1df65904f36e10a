/*
 * Hands each call on to the `Audio` system, which holds everything about what is playing; the
 * source itself keeps only its settings.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/core/describe.h"

namespace engine {

DESCRIBE(AudioSource, ORDER(-100),
         FIELDS(clip, volume, pitch, loop, playOnEnable, spatialBlend, minDistance, maxDistance, dopplerLevel),
         METHODS(Play, Stop), STATE(IsPlaying));
DESCRIBE(AudioListener, ORDER(-100));

void AudioSource::Play() {
    if (IsRunning()) SystemOf<Audio>().PlayClip(*this);
}

void AudioSource::PlayOnce(Sound sound, float volumeScale) {
    if (IsRunning()) SystemOf<Audio>().PlayOnce(*this, sound, volumeScale);
}

void AudioSource::Seek(float seconds) {
    SystemOf<Audio>().SeekClip(*this, seconds);
}

void AudioSource::Stop() {
    // Not held back by `IsRunning`, since `OnDisable` relies on it to silence a source that is
    // going off.
    SystemOf<Audio>().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return SystemOf<Audio>().IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
