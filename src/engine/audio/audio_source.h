#pragma once

#include "engine/audio/sound.h"
#include "engine/core/component.h"

namespace engine {

/// Plays sounds from where its object stands. A change of any field but `clip` reaches what is already playing.
/// It plays only while it is running, and disabling it stops everything.
class AudioSource : public Component {
public:
    Sound clip;
    /// From 0 to 1.
    float volume = 1;
    /// 2 is an octave higher and twice as fast.
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;

    /// 0 sounds the same everywhere; at 1 the side and the distance from the `AudioListener` count in full.
    float spatialBlend = 0;
    /// The sound fades evenly from full at the first distance to silence at the second.
    float minDistance = 1;
    float maxDistance = 20;
    /// How much a spatial sound rises in pitch as it nears the listener; 1 is true to life.
    float dopplerLevel = 0;

    /// Plays `clip` from its beginning, in place of the clip it was playing.
    void Play();
    /// Plays a sound over whatever else is playing, at `volume` times the scale. It never loops.
    void PlayOnce(Sound sound, float volumeScale = 1);
    /// Moves the playing clip to that second.
    void Seek(float seconds);
    /// Stops the clip and every sound played once.
    void Stop();
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The ears, usually on the camera. The first running one counts; without any, no sound is spatial.
class AudioListener : public Component {};

}  // namespace engine
