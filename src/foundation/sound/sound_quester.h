#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

namespace game {

/// One audio source under the mixer's control.
struct SoundListener {
    std::string title;
    engine::Ref<engine::AudioSource> source;
    float multiply = 1;
    bool musicSound = false;
    /// Positional, and always at the full effects volume.
    bool is3D = false;
    /// Fades as the hero leaves `pointOfRate`, to silence at `distance`.
    bool useDistanceRate = false;
    engine::Ref<engine::GameObject> pointOfRate;
    float distance = 0;

    void SetVolume(float volume) const;
};

/// Hands its sources to the mixer, and starts them each time it is enabled.
class SoundQuester : public engine::Component {
public:
    std::vector<SoundListener> listeners;

    /// Starts the sources at the end of this frame, with or without a mixer.
    void StartOverall();
    void LateEnable();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    engine::Routine PlayAtEndOfFrame();
    void PrepareSources() const;
    void PlaySources() const;
};

/// Sounds of the scene that are switched on and off together.
class StaticSound : public engine::Component {
public:
    static inline engine::Ref<StaticSound> staticSound;

    std::vector<engine::Ref<SoundQuester>> soundQuesters;

    static void Toggle(bool toggle);

private:
    void OnCreate() override { staticSound = this; }
};

}  // namespace game
