#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/ogg_file.h"
#include "engine/audio/sound.h"

namespace engine {

/// How a voice sounds at one moment.
struct VoiceMix {
    float gain = 1;
    float pan = 0;  ///< -1 is left, 1 is right.
    float pitch = 1;
    bool loop = false;
};

/// One sound coming out of the device, until the voice is destroyed.
class Voice {
public:
    /// Plays a decoded sound from the given second on.
    Voice(ALuint buffer, float from, const VoiceMix& mix);
    /// Plays a file from the given second on, decoding just ahead of the ear.
    Voice(const std::filesystem::path& path, float from, const VoiceMix& mix);
    ~Voice();

    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Called every frame, which also keeps a streamed voice fed.
    void Update(const VoiceMix& mix);
    void Mute();

private:
    void Feed(bool loop);

    ALuint source = 0;
    std::unique_ptr<OggFile> stream;
    std::vector<ALuint> streamBuffers;
    std::vector<ALuint> spareBuffers;
};

/// An open output and the sounds decoded for it. It must outlive its voices.
class SoundDevice {
public:
    /// The system's output, or nothing when there is none. This can take a good part of a second.
    static std::unique_ptr<SoundDevice> OpenSpeakers();
    /// An output that mixes only when `Render` asks it to.
    static std::unique_ptr<SoundDevice> OpenLoopback(int rate);

    SoundDevice(ALCdevice* device, ALCcontext* context);
    ~SoundDevice();

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    /// Decodes a sound ahead of its first play, unless it is one to be streamed.
    void Warm(const Sound& sound);
    std::unique_ptr<Voice> Play(const Sound& sound, float from, const VoiceMix& mix);

    /// Fills interleaved left and right samples from a loopback device.
    void Render(std::span<float> samples);

private:
    ALuint BufferOf(const Sound& sound);

    ALCdevice* device;
    ALCcontext* context;
    std::map<std::string, ALuint> buffers;
};

}  // namespace engine
