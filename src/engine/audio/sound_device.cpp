#include "engine/audio/sound_device.h"

#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace engine {
namespace {

/// Longer sounds are streamed: decoded whole, a piece of music would take megabytes and stall a frame.
constexpr float kLongestDecoded = 4;
/// Together these keep two seconds queued, which carries music over the loading of a scene.
constexpr float kStreamPiece = 0.25f;
constexpr int kStreamPieces = 8;

bool IsStreamed(const Sound& sound) {
    return sound.Length() > kLongestDecoded;
}

void Fill(ALuint buffer, const OggFile& file, std::span<const std::int16_t> samples) {
    const ALenum format = file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), file.Rate());
}

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

std::unique_ptr<SoundDevice> Open(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    // The limiter keeps a crowd of blows from clipping; head-related filters would only colour a flat game.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<SoundDevice>(device, context);
}

}  // namespace

Voice::Voice(ALuint buffer, float from, const VoiceMix& mix) {
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_SEC_OFFSET, from);
    Update(mix);
    alSourcePlay(source);
}

Voice::Voice(const std::filesystem::path& path, float from, const VoiceMix& mix)
    : stream(std::make_unique<OggFile>(path)), streamBuffers(kStreamPieces) {
    alGenSources(1, &source);
    alGenBuffers(kStreamPieces, streamBuffers.data());
    spareBuffers = streamBuffers;
    stream->Seek(from);
    Update(mix);
}

Voice::~Voice() {
    alDeleteSources(1, &source);
    alDeleteBuffers(static_cast<ALsizei>(streamBuffers.size()), streamBuffers.data());
}

void Voice::Update(const VoiceMix& mix) {
    alSourcef(source, AL_GAIN, mix.gain);
    alSourcef(source, AL_PITCH, mix.pitch);
    // The voice stands on a half circle in front of the ears, so its place decides only its side. Stereo
    // speakers stand 30 degrees off the middle, at half the circle's width.
    const float side = mix.pan / 2;
    alSource3f(source, AL_POSITION, side, 0, -std::sqrt(1 - side * side));
    if (stream) {
        Feed(mix.loop);
    } else {
        alSourcei(source, AL_LOOPING, mix.loop);
    }
}

void Voice::Mute() {
    alSourcef(source, AL_GAIN, 0);
}

void Voice::Feed(bool loop) {
    // Asked first: a source that runs dry later than this would be restarted on pieces it has already played.
    const bool idle = Query(source, AL_SOURCE_STATE) != AL_PLAYING;
    for (int played = Query(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(source, 1, &spareBuffers.emplace_back());
    }
    while (!spareBuffers.empty()) {
        const std::vector<std::int16_t> samples = stream->Read(kStreamPiece, loop);
        if (samples.empty()) break;
        Fill(spareBuffers.back(), *stream, samples);
        alSourceQueueBuffers(source, 1, &spareBuffers.back());
        spareBuffers.pop_back();
    }
    if (idle && Query(source, AL_BUFFERS_QUEUED) > 0) alSourcePlay(source);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
    return Open(alcOpenDevice(nullptr), {});
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback(int rate) {
    return Open(alcLoopbackOpenDeviceSOFT(nullptr),
                {ALC_FREQUENCY, rate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

SoundDevice::SoundDevice(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);
}

SoundDevice::~SoundDevice() {
    for (const auto& [name, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void SoundDevice::Warm(const Sound& sound) {
    if (!IsStreamed(sound)) BufferOf(sound);
}

std::unique_ptr<Voice> SoundDevice::Play(const Sound& sound, float from, const VoiceMix& mix) {
    if (IsStreamed(sound)) return std::make_unique<Voice>(sound.Path(), from, mix);
    return std::make_unique<Voice>(BufferOf(sound), from, mix);
}

void SoundDevice::Render(std::span<float> samples) {
    alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

ALuint SoundDevice::BufferOf(const Sound& sound) {
    auto [entry, isNew] = buffers.try_emplace(sound.Name());
    if (isNew) {
        OggFile file(sound.Path());
        alGenBuffers(1, &entry->second);
        Fill(entry->second, file, file.ReadAll());
    }
    return entry->second;
}

}  // namespace engine
