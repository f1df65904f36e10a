#pragma once

#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/ref.h"
#include "engine/core/system.h"

namespace engine {

class AudioListener;
class AudioSource;
class SoundDevice;
class Voice;

/// Keeps track of what every `AudioSource` is playing. That follows game time alone, and the device only echoes it
/// at the end of each frame, so the game runs the same with a device, without one, and while one is being opened.
class Audio : public System {
public:
    enum class Output {
        None,
        Speakers,  ///< Opened in the background; silent if there are none.
        Loopback,  ///< Heard only through `Render`.
    };

    static constexpr int kLoopbackRate = 44100;

    explicit Audio(Output output = Output::None);
    ~Audio() override;

    void Warm(Sound sound);

    /// The names of the sounds started since the last call, in order. For tests: not kept when playing to speakers.
    std::vector<std::string> TakeStarted();
    /// Mixes the loopback's next samples, left and right in turn.
    void Render(std::span<float> samples);

private:
    friend class AudioSource;

    struct Playback;

    void PlayClip(AudioSource& source);
    void PlayOnce(AudioSource& source, Sound sound, float volumeScale);
    void SeekClip(const AudioSource& source, float seconds);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    void EndFrame() override;

    void Start(Playback playback);
    Playback* FindClip(const AudioSource& source);
    void AdoptOpenedDevice();
    void Echo(Playback& playback);
    void Release(Playback& playback);

    Output output;
    std::future<std::unique_ptr<SoundDevice>> opening;
    std::unique_ptr<SoundDevice> device;
    std::vector<Sound> awaitingDevice;
    std::vector<Playback> playbacks;
    /// Stopped voices stay for a frame, muted: the device ramps a change of gain, where a cut would click.
    std::vector<std::unique_ptr<Voice>> released;
    Ref<AudioListener> listener;
    std::vector<std::string> started;
};

}  // namespace engine
