/*
 * Follows each sound by game time and mirrors it on the sound device. Calls from `AudioSource`
 * only start, move or mark playbacks; `EndFrame` then advances them, drops the finished ones,
 * takes over a device that has opened meanwhile and has `Echo` bring the voices in line. Since the
 * position lives in the playback and not in the voice, a voice can be given up or made late and
 * still come in at the right place.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

/// A clip restarted within this many seconds carries on in the device, where a second attack would be a stutter.
constexpr float kRestartGrace = 0.05f;
/// This far to one side, a sound comes from that speaker alone: about half the width of the view.
constexpr float kFullPanDistance = 12;
constexpr float kSpeedOfSound = 343;
/// Anything faster has been moved rather than travelled, and shifts no pitch.
constexpr float kFastestTravel = 100;
constexpr float kLowestPitch = 0.1f;
constexpr float kHighestPitch = 4;

// The test is written so that a NaN ends at the lowest pitch too. A pitch of 0 or less would keep
// a sound from ever reaching its end.
float PitchOf(const AudioSource& source) {
    return source.pitch > kLowestPitch ? std::min(source.pitch, kHighestPitch) : kLowestPitch;
}

float Falloff(const AudioSource& source, float distance) {
    // Asked first, so that equal distances never reach `InverseLerp`. From 1 to 20, a distance of
    // 10.5 gives 0.5.
    if (distance <= source.minDistance) return 1;
    if (distance >= source.maxDistance) return 0;
    return InverseLerp(source.maxDistance, source.minDistance, distance);
}

float DopplerShift(const AudioSource& source, float recededBy) {
    // In a frame without time this always holds, which keeps the line below from dividing by 0.
    if (std::abs(recededBy) >= kFastestTravel * Time::Delta()) return 1;
    // Receding at 34.3 a second with a level of 1 gives 0.9, and nearing as fast gives 1.1.
    return 1 - source.dopplerLevel * recededBy / Time::Delta() / kSpeedOfSound;
}

Ref<AudioListener> FindRunningListener() {
    for (const Ref<AudioListener>& listener : FindAll<AudioListener>()) {
        if (listener->IsRunning()) return listener;
    }
    return nullptr;
}

}  // namespace

/// One sound on its way from start to end.
struct Audio::Playback {
    Ref<AudioSource> source;
    Sound sound;
    bool isClip = false;
    float volumeScale = 1;
    float position = 0;
    /// Started in this frame, whose time had passed before then.
    bool isNew = true;
    // Set at once, while the playback itself stays in the list until `EndFrame`.
    bool stopped = false;
    // Empty before the first spatial mix, which therefore has no shift.
    std::optional<float> lastDistance;
    std::unique_ptr<Voice> voice;

    bool Loops() const { return isClip && source->loop; }
    bool PlaysOn(const AudioSource& other) const { return !stopped && source == &other; }

    void Advance() {
        if (stopped || std::exchange(isNew, false)) return;
        position += Time::Delta() * PitchOf(*source);
        if (position < sound.Length()) return;
        if (Loops() && sound.Length() > 0) {
            // Keeps the remainder: a loop of 2 seconds at 2.2 goes on from 0.2.
            position = Repeat(position, sound.Length());
        } else {
            stopped = true;
        }
    }

    VoiceMix MixFor(Ref<AudioListener> listener) {
        VoiceMix mix{.gain = Clamp01(source->volume) * volumeScale, .pitch = PitchOf(*source), .loop = Loops()};
        if (!listener || source->spatialBlend <= 0) return mix;

        const Vec2 offset = source->Position() - listener->Position();
        const float distance = offset.Length();
        mix.gain *= Lerp(1.0f, Falloff(*source, distance), source->spatialBlend);
        mix.pan = Lerp(0.0f, Clamp(offset.x / kFullPanDistance, -1.0f, 1.0f), source->spatialBlend);
        mix.pitch *=
            Lerp(1.0f, DopplerShift(*source, distance - lastDistance.value_or(distance)), source->spatialBlend);
        lastDistance = distance;
        return mix;
    }
};

Audio::Audio(Output output) : output(output) {
    if (output == Output::Speakers) opening = std::async(std::launch::async, SoundDevice::OpenSpeakers);
    if (output == Output::Loopback) device = SoundDevice::OpenLoopback(kLoopbackRate);
}

// The members go in reverse order, so voices go before the device that plays them. An opening
// still under way is waited for, as the future comes from `std::async`.
Audio::~Audio() = default;

void Audio::Warm(Sound sound) {
    if (device) {
        device->Warm(sound);
    } else if (opening.valid()) {
        awaitingDevice.push_back(sound);
    }
}

std::vector<std::string> Audio::TakeStarted() {
    return std::exchange(started, {});
}

void Audio::Render(std::span<float> samples) {
    if (device) device->Render(samples);
}

void Audio::PlayClip(AudioSource& source) {
    if (Playback* playing = FindClip(source)) {
        if (playing->sound == source.clip && playing->position < kRestartGrace) {
            // The voice is left alone; only the game's position starts over.
            playing->position = 0;
            playing->isNew = true;
            return;
        }
        playing->stopped = true;
    }
    Start({.source = source, .sound = source.clip, .isClip = true});
}

void Audio::PlayOnce(AudioSource& source, Sound sound, float volumeScale) {
    Start({.source = source, .sound = sound, .volumeScale = std::max(volumeScale, 0.0f)});
}

void Audio::SeekClip(const AudioSource& source, float seconds) {
    Playback* playing = FindClip(source);
    if (!playing) return;
    playing->position = Clamp(seconds, 0.0f, playing->sound.Length());
    // A voice takes its position only when it starts, so `Echo` has to make a new one.
    Release(*playing);
}

void Audio::Stop(const AudioSource& source) {
    for (Playback& playback : playbacks) {
        if (playback.PlaysOn(source)) playback.stopped = true;
    }
}

bool Audio::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(playbacks, [&](const Playback& playback) { return playback.PlaysOn(source); });
}

void Audio::EndFrame() {
    released.clear();
    for (Playback& playback : playbacks) {
        playback.Advance();
        // Before the erasing, which would destroy the voice while it sounds.
        if (playback.stopped) Release(playback);
    }
    std::erase_if(playbacks, [](const Playback& playback) { return playback.stopped; });

    AdoptOpenedDevice();
    if (!device) return;
    if (!listener || !listener->IsRunning()) listener = FindRunningListener();
    for (Playback& playback : playbacks) Echo(playback);
}

void Audio::Start(Playback playback) {
    if (!playback.sound) return;
    if (output != Output::Speakers) started.push_back(playback.sound.Name());
    playbacks.push_back(std::move(playback));
}

Audio::Playback* Audio::FindClip(const AudioSource& source) {
    for (Playback& playback : playbacks) {
        if (playback.isClip && playback.PlaysOn(source)) return &playback;
    }
    return nullptr;
}

void Audio::AdoptOpenedDevice() {
    if (!opening.valid() || opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // This empties the future, so adoption happens once. Without a device, `Warm` then drops the
    // waiting sounds rather than queue them again.
    device = opening.get();
    if (!device) Log::Warning("There is no sound device, so the game is silent");
    for (const Sound sound : std::exchange(awaitingDevice, {})) Warm(sound);
}

void Audio::Echo(Playback& playback) {
    const VoiceMix mix = playback.MixFor(listener);
    // A level is full of fires and saws out of earshot, and the device has only so many voices.
    if (mix.loop && mix.gain <= 0) {
        // The position still advances, so once audible again the loop comes in where it would have
        // been.
        Release(playback);
    } else if (playback.voice) {
        playback.voice->Update(mix);
    } else {
        playback.voice = device->Play(playback.sound, playback.position, mix);
    }
}

void Audio::Release(Playback& playback) {
    if (!playback.voice) return;
    playback.voice->Mute();
    released.push_back(std::move(playback.voice));
}

}  // namespace engine
